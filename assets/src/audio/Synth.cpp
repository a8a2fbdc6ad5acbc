/*
 * Builds mono buffers sample by sample, shapes them in place and lays them on a stereo loop. A
 * buffer starts in add, render or noise, goes through filters, envelopes, fades or clipping in the
 * order the caller picks, and ends in mixInto or LoopTrack::add. Oscillator phase, filter state
 * and the generator are locals, so each call starts afresh. Mixing sums without limiting, so peaks
 * can pass 1 until normalize or interleaved rescales them.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace gen::synth {

// Note 69 gives 440 Hz and each 12 steps double it, so 81 gives 880; fractional notes fall in
// between.
double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

namespace {

// PolyBLEP residual: removes most aliasing from the saw and square steps.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave w, double phase, double dt, double duty, Rng& rng) {
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - blep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += blep(phase, dt);
            // Shifts the phase so the falling edge at duty lands on 0, where blep expects a step.
            double p2 = std::fmod(phase + 1.0 - duty, 1.0);
            v -= blep(p2, dt);
            return v;
        }
        case Wave::Noise:
            return rng.uniform() * 2.0 - 1.0;
    }
    return 0;
}

}  // namespace

void add(Mono& out, size_t at, const Tone& t) {
    size_t n = size_t(t.seconds * kRate);
    if (out.size() < at + n) out.resize(at + n, 0.0f);
    Rng rng(t.seed);
    double ph1 = 0, ph2 = 0.25;
    // Log of the pitch ratio, so the glide covers equal intervals in equal times: 440 to 880 is at
    // about 622 Hz halfway. f0 must be above zero when f1 is set.
    double ratio = t.f1 > 0 ? std::log(t.f1 / t.f0) : 0.0;
    double relN = std::max(1.0, t.release * kRate);
    for (size_t i = 0; i < n; ++i) {
        double time = i / kRate;
        double u = double(i) / double(n);
        double f = t.f0 * std::exp(ratio * u);
        if (t.vibratoDepth > 0)
            f *= std::pow(2.0, t.vibratoDepth * std::sin(2 * M_PI * t.vibratoHz * time) / 12.0);
        double dt = f / kRate;
        double v = oscillator(t.wave, ph1, dt, t.duty, rng);
        if (t.detune != 0) {
            double f2 = f * std::pow(2.0, t.detune / 12.0);
            v = 0.5 * (v + oscillator(t.wave, ph2, f2 / kRate, t.duty, rng));
            ph2 += f2 / kRate;
            ph2 -= std::floor(ph2);
        }
        // Phase is accumulated rather than computed from time, so glides and vibrato bend the
        // pitch without a jump in the wave.
        ph1 += dt;
        ph1 -= std::floor(ph1);
        double env = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
        if (t.decay > 0) env *= std::exp(-std::max(0.0, time - t.attack) / t.decay);
        double left = double(n - i);
        // With a release of 0.01 s the last 441 samples ramp down, the final one to 1/441. A note
        // shorter than its release starts below full level.
        if (left < relN) env *= left / relN;
        out[at + i] += float(v * env * t.gain);
    }
}

Mono render(const Tone& t) {
    Mono m;
    add(m, 0, t);
    return m;
}

void lowpass(Mono& s, const std::function<double(double)>& cutoff, double resonance) {
    // Chamberlin state-variable filter; stable for cutoffs well below the sample rate.
    double low = 0, band = 0;
    double damp = 1.0 / std::max(0.5, resonance);
    for (size_t i = 0; i < s.size(); ++i) {
        double fc = std::clamp(cutoff(i / kRate), 20.0, 12000.0);
        double f = 2.0 * std::sin(M_PI * fc / (kRate * 2.0));
        for (int k = 0; k < 2; ++k) {  // two half steps for stability at high cutoffs
            // The order matters: low uses the previous band, high uses the new low, and band then
            // uses that high.
            low += f * band;
            double high = s[i] - low - damp * band;
            band += f * high;
        }
        s[i] = float(low);
    }
}

void highpass(Mono& s, double cutoffHz) {
    double rc = 1.0 / (2 * M_PI * cutoffHz), dt = 1.0 / kRate, a = rc / (rc + dt);
    double prevIn = 0, prevOut = 0;
    for (float& x : s) {
        double y = a * (prevOut + x - prevIn);
        // Must be saved before x is overwritten, since x refers to the buffer itself.
        prevIn = x;
        prevOut = y;
        x = float(y);
    }
}

void bandpass(Mono& s, const std::function<double(double)>& centre, double q) {
    double low = 0, band = 0;
    double damp = 1.0 / std::max(0.5, q);
    for (size_t i = 0; i < s.size(); ++i) {
        double fc = std::clamp(centre(i / kRate), 20.0, 12000.0);
        double f = 2.0 * std::sin(M_PI * fc / (kRate * 2.0));
        for (int k = 0; k < 2; ++k) {
            low += f * band;
            double high = s[i] - low - damp * band;
            band += f * high;
        }
        s[i] = float(band);
    }
}

void mixInto(Mono& dst, const Mono& src, size_t at, double gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * gain);
}

void normalize(Mono& s, double peak) {
    float m = 0;
    for (float x : s) m = std::max(m, std::fabs(x));
    // Near silence is left alone, as dividing by its peak would blow it up.
    if (m <= 1e-9f) return;
    float k = float(peak / m);
    for (float& x : s) x *= k;
}

void fadeEdges(Mono& s, double inSeconds, double outSeconds) {
    size_t a = std::min(s.size(), size_t(inSeconds * kRate));
    size_t b = std::min(s.size(), size_t(outSeconds * kRate));
    // The first and last samples become exactly zero; if the two fades overlap, their gains
    // multiply.
    for (size_t i = 0; i < a; ++i) s[i] *= float(double(i) / a);
    for (size_t i = 0; i < b; ++i) s[s.size() - 1 - i] *= float(double(i) / b);
}

void fadeTail(Mono& s, double seconds, double power) {
    size_t n = std::min(s.size(), size_t(seconds * kRate));
    for (size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] *= float(std::pow(double(i) / double(n), power));
}

void softClip(Mono& s, double drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1, while quieter samples are raised: at drive
    // 2, 0.5 becomes about 0.79. drive must not be zero.
    double norm = std::tanh(drive);
    for (float& x : s) x = float(std::tanh(x * drive) / norm);
}

Mono noise(double seconds, uint64_t seed) {
    Rng rng(seed);
    Mono m(size_t(seconds * kRate));
    for (float& x : m) x = float(rng.uniform() * 2 - 1);
    return m;
}

void envelope(Mono& s, double attack, double decay) {
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / kRate;
        double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0) e *= std::exp(-std::max(0.0, t - attack) / decay);
        s[i] *= float(e);
    }
}

void LoopTrack::add(const Mono& s, size_t at, double gain, double pan) {
    // Equal-power pan: the squares of both gains add up to gain squared, so the centre gets about
    // 0.707 on each side. pan must stay within -1..1.
    double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
    size_t n = frames();
    for (size_t i = 0; i < s.size(); ++i) {
        // In a loop of 10 frames, 4 samples placed at 8 land on 8, 9, 0 and 1.
        size_t k = (at + i) % n;
        l_[k] += float(s[i] * gl);
        r_[k] += float(s[i] * gr);
    }
}

void LoopTrack::echo(double seconds, double feedback, double wet) {
    size_t d = std::max<size_t>(1, size_t(seconds * kRate));
    size_t n = frames();
    std::vector<float> bl(d, 0.0f), br(d, 0.0f);
    std::vector<float> outL(l_), outR(r_);
    // The first pass only fills the delay lines; the second hears the end of the loop echoed into
    // its start. l_ and r_ stay dry until the final swap, so both passes read the same input.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // The count runs on across passes: with n = 100 and d = 30, pass two starts at slot
            // 10, last written by frame 70, exactly 30 frames earlier.
            size_t k = (pass * n + i) % d;
            // Ping-pong: the left echo feeds the right delay and vice versa.
            float el = bl[k], er = br[k];
            bl[k] = float(l_[i] + er * feedback);
            br[k] = float(r_[i] + el * feedback);
            if (pass == 1) {
                outL[i] = float(l_[i] + el * wet);
                outR[i] = float(r_[i] + er * wet);
            }
        }
    }
    l_.swap(outL);
    r_.swap(outR);
}

std::vector<float> LoopTrack::interleaved(double peak) const {
    float m = 0;
    // One peak over both channels gives one gain, which preserves the stereo balance.
    for (size_t i = 0; i < frames(); ++i) m = std::max({m, std::fabs(l_[i]), std::fabs(r_[i])});
    float k = m > 0 ? float(peak / m) : 1.0f;
    std::vector<float> out(frames() * 2);
    for (size_t i = 0; i < frames(); ++i) {
        out[2 * i] = l_[i] * k;
        out[2 * i + 1] = r_[i] * k;
    }
    return out;
}

}  // namespace gen::synth
