// Small synthesiser for the sound effects and the music: oscillators, envelopes, filters and
// a circular track that wraps note tails around its end, so a loop has no seam.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Rng.h"

namespace gen::synth {

constexpr double kRate = 44100.0;
using Mono = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

double midiHz(double note);

// One oscillator note: frequency glides exponentially from f0 to f1 over the note; the
// amplitude has a linear attack and an exponential decay (decay = seconds to fall by 1/e,
// 0 = sustain) and a short release at the end so nothing stops abruptly.
struct Tone {
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 0;  // f1 = 0: constant pitch
    double seconds = 0.2;
    double attack = 0.003;
    double decay = 0;
    double release = 0.01;
    double gain = 0.5;
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    double duty = 0.5;                       // square waves
    double detune = 0;                       // second oscillator offset in semitones (0: none)
    uint64_t seed = 1;                       // noise
};

// Adds the tone into `out` starting at sample `at` (grows `out` when needed).
void add(Mono& out, size_t at, const Tone& t);
Mono render(const Tone& t);

// Filters applied in place. Cutoff may vary over time: cutoff(t seconds) in Hz.
void lowpass(Mono& s, const std::function<double(double)>& cutoff, double resonance = 0.7);
void highpass(Mono& s, double cutoffHz);
void bandpass(Mono& s, const std::function<double(double)>& centre, double q);

void mixInto(Mono& dst, const Mono& src, size_t at, double gain = 1.0);
void normalize(Mono& s, double peak = 0.85);
void fadeEdges(Mono& s, double inSeconds, double outSeconds);
// Fades the last `seconds` to exact zero along (time left / seconds) ^ power.
void fadeTail(Mono& s, double seconds, double power);
void softClip(Mono& s, double drive);
Mono noise(double seconds, uint64_t seed);
void envelope(Mono& s, double attack, double decay);

// A stereo loop of fixed length; notes and echoes that run past the end continue at the
// start. Samples are interleaved left/right.
class LoopTrack {
  public:
    explicit LoopTrack(size_t frames) : l_(frames, 0.0f), r_(frames, 0.0f) {}
    size_t frames() const { return l_.size(); }
    // pan -1 left .. +1 right
    void add(const Mono& s, size_t at, double gain, double pan);
    // A feedback echo applied around the loop (two passes so the tail wraps in).
    void echo(double seconds, double feedback, double wet);
    std::vector<float> interleaved(double peak) const;

  private:
    std::vector<float> l_, r_;
};

}  // namespace gen::synth
