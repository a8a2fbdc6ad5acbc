// The three music loops: title (heroic, D minor), home (calm, F major) and battle (driving,
// E minor). Each is a whole number of bars at a tempo whose beat is a whole number of
// samples; every note is written into a circular track, so tails that run past the end
// sound at the start and the loop point is seamless. The very ends fade over a few
// milliseconds so a player that pads the MP3 with silence gets a soft edge, not a click.
#include <cmath>

#include "audio/Sounds.h"
#include "audio/Synth.h"

namespace gen {

using namespace synth;

namespace {

struct Chord {
    int root;  // MIDI note of the root in the bass octave
    bool minor;
};

std::vector<int> triad(Chord c) {
    return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

class Song {
  public:
    Song(int bpm, int bars) : beat_(size_t(kRate * 60 / bpm)), track_(beat_ * 4 * size_t(bars)) {}
    size_t beat() const { return beat_; }
    double beatSeconds() const { return double(beat_) / kRate; }
    size_t pos(double beats) const { return size_t(std::llround(beats * double(beat_))); }
    LoopTrack& track() { return track_; }

    void pad(double beat, double beats, const std::vector<int>& notes, double gain) {
        for (size_t i = 0; i < notes.size(); ++i) {
            Mono m = render({.wave = Wave::Saw,
                             .f0 = midiHz(notes[i]),
                             .seconds = beats * beatSeconds(),
                             .attack = 0.25,
                             .release = 0.35,
                             .gain = 0.3,
                             .detune = 0.12});
            lowpass(
                m, [](double) { return 1400; }, 0.6);
            track_.add(m, pos(beat), gain, i % 2 ? 0.45 : -0.45);
        }
    }
    void bass(double beat, double beats, int note, double gain) {
        Mono m = render({.wave = Wave::Saw,
                         .f0 = midiHz(note),
                         .seconds = beats * beatSeconds(),
                         .attack = 0.004,
                         .decay = 0.35,
                         .release = 0.02,
                         .gain = 0.6});
        add(m, 0,
            {.wave = Wave::Sine,
             .f0 = midiHz(note - 12),
             .seconds = beats * beatSeconds(),
             .attack = 0.004,
             .decay = 0.5,
             .release = 0.02,
             .gain = 0.5});
        lowpass(
            m, [](double t) { return 300 + 1500 * std::exp(-t / 0.08); }, 1.1);
        track_.add(m, pos(beat), gain, 0);
    }
    void pluck(double beat, double beats, int note, double gain, double pan,
               Wave w = Wave::Square) {
        Mono m = render({.wave = w,
                         .f0 = midiHz(note),
                         .seconds = beats * beatSeconds() + 0.15,
                         .attack = 0.002,
                         .decay = 0.12,
                         .release = 0.05,
                         .gain = 0.4,
                         .duty = 0.3});
        lowpass(m, [](double t) { return 900 + 4000 * std::exp(-t / 0.05); });
        track_.add(m, pos(beat), gain, pan);
    }
    void bellNote(double beat, int note, double gain, double pan) {
        double hz = midiHz(note);
        Mono m = render({.wave = Wave::Sine,
                         .f0 = hz,
                         .seconds = 1.6,
                         .attack = 0.002,
                         .decay = 0.5,
                         .release = 0.2,
                         .gain = 0.5});
        add(m, 0,
            {.wave = Wave::Sine,
             .f0 = hz * 3.0,
             .seconds = 0.6,
             .attack = 0.002,
             .decay = 0.12,
             .gain = 0.12});
        track_.add(m, pos(beat), gain, pan);
    }
    void lead(double beat, double beats, int note, double gain) {
        Mono m = render({.wave = Wave::Saw,
                         .f0 = midiHz(note),
                         .seconds = beats * beatSeconds(),
                         .attack = 0.02,
                         .decay = 1.2,
                         .release = 0.08,
                         .gain = 0.35,
                         .vibratoHz = 5.5,
                         .vibratoDepth = 0.15,
                         .detune = 0.08});
        lowpass(
            m, [](double) { return 2600; }, 0.8);
        track_.add(m, pos(beat), gain, 0.1);
    }
    void kick(double beat, double gain) {
        Mono m = render({.wave = Wave::Sine,
                         .f0 = 150,
                         .f1 = 42,
                         .seconds = 0.32,
                         .attack = 0.001,
                         .decay = 0.12,
                         .gain = 1.0});
        Mono click = noise(0.01, 3);
        lowpass(click, [](double) { return 3000; });
        mixInto(m, click, 0, 0.4);
        track_.add(m, pos(beat), gain, 0);
    }
    void snare(double beat, double gain, uint64_t seed) {
        Mono n = noise(0.22, seed);
        bandpass(
            n, [](double) { return 2200; }, 0.8);
        envelope(n, 0.001, 0.06);
        add(n, 0,
            {.wave = Wave::Triangle,
             .f0 = 200,
             .f1 = 150,
             .seconds = 0.12,
             .attack = 0.001,
             .decay = 0.04,
             .gain = 0.5});
        track_.add(n, pos(beat), gain, 0.05);
    }
    void hat(double beat, double gain, uint64_t seed, bool open = false) {
        Mono n = noise(open ? 0.25 : 0.06, seed);
        highpass(n, 7000);
        envelope(n, 0.001, open ? 0.08 : 0.015);
        track_.add(n, pos(beat), gain, 0.3);
    }
    std::vector<float> finish(double echoBeats, double feedback, double wet) {
        track_.echo(echoBeats * beatSeconds(), feedback, wet);
        std::vector<float> out = track_.interleaved(0.8);
        size_t fade = size_t(0.004 * kRate);
        size_t frames = out.size() / 2;
        for (size_t i = 0; i < fade; ++i) {
            float k = float(double(i) / fade);
            for (int c = 0; c < 2; ++c) {
                out[2 * i + c] *= k;
                out[2 * (frames - 1 - i) + c] *= k;
            }
        }
        return out;
    }

  private:
    size_t beat_;
    LoopTrack track_;
};

constexpr Chord Dm{50, true}, Bb{46, false}, F{41, false}, C{48, false}, Gm{43, true}, A{45, false},
    Am{45, true}, Em{40, true}, G{43, false}, D{50, false}, Bm{47, true}, E{40, false};

// Title: 100 bpm (26460 samples a beat), 16 bars = 38.4 s.
std::vector<float> titleTheme() {
    const std::vector<Chord> prog = {Dm, Bb, F, C, Dm, Bb, Gm, A, Dm, Bb, F, C, Gm, Bb, A, A};
    Song s(100, int(prog.size()));
    uint64_t seed = 1000;
    // Melody for the second half, in scale degrees over the chord (semitones above root+24).
    const int melody[8][4] = {{7, 5, 3, 5},  {10, 7, 5, 7}, {12, 10, 7, 10}, {11, 7, 4, 7},
                              {10, 7, 3, 2}, {7, 5, 4, 5},  {9, 7, 4, 7},    {12, 11, 9, 7}};
    for (size_t bar = 0; bar < prog.size(); ++bar) {
        double b0 = double(bar) * 4;
        Chord c = prog[bar];
        std::vector<int> t = triad(c);
        s.pad(b0, 4, {t[0] + 12, t[1] + 12, t[2] + 12}, 0.35);
        for (int e = 0; e < 8; ++e)
            s.bass(b0 + e * 0.5, 0.45, c.root - (e % 4 == 3 ? -12 : 0), 0.55);
        for (int k = 0; k < 16; ++k) {
            int note = t[k % 3] + 24 + (k % 6 >= 3 ? 12 : 0);
            s.pluck(b0 + k * 0.25, 0.2, note, bar < 2 ? 0.12 : 0.2, (k % 2) ? 0.5 : -0.5);
        }
        if (bar >= 2) {
            s.kick(b0, 0.9);
            s.kick(b0 + 2, 0.8);
            if (bar % 2) s.kick(b0 + 2.5, 0.6);
            s.snare(b0 + 1, 0.55, seed++);
            s.snare(b0 + 3, 0.55, seed++);
        }
        for (int h = 0; h < 8; ++h) s.hat(b0 + h * 0.5, h % 2 ? 0.18 : 0.1, seed++);
        if (bar >= 8) {
            const int* m = melody[bar - 8];
            for (int q = 0; q < 4; ++q)
                s.lead(b0 + q, q == 3 ? 1.0 : 0.95, c.root + 24 + m[q], 0.3);
        }
    }
    return s.finish(0.75, 0.35, 0.25);
}

// Home: 84 bpm (31500 samples a beat), 16 bars = 45.7 s, soft and spacious.
std::vector<float> homeTheme() {
    const std::vector<Chord> prog = {F, C, Dm, Bb, F, C, Bb, C, Am, Dm, Bb, F, Gm, C, F, C};
    Song s(84, int(prog.size()));
    uint64_t seed = 2000;
    for (size_t bar = 0; bar < prog.size(); ++bar) {
        double b0 = double(bar) * 4;
        Chord c = prog[bar];
        std::vector<int> t = triad(c);
        s.pad(b0, 4, {t[0] + 12, t[1] + 12, t[2] + 12, t[0] + 24}, 0.3);
        s.bass(b0, 1.8, c.root, 0.45);
        s.bass(b0 + 2.5, 1.4, c.root + 7, 0.35);
        const int arp[8] = {0, 2, 1, 2, 0, 2, 1, 3};
        for (int k = 0; k < 8; ++k) {
            int note = arp[k] < 3 ? t[arp[k]] + 24 : t[0] + 36;
            s.bellNote(b0 + k * 0.5, note, 0.22, (k % 2) ? 0.4 : -0.4);
        }
        s.kick(b0, 0.45);
        if (bar % 2) s.kick(b0 + 2.5, 0.3);
        s.snare(b0 + 2, 0.18, seed++);
        for (int h = 0; h < 8; ++h) s.hat(b0 + h * 0.5, h % 2 ? 0.09 : 0.05, seed++);
    }
    return s.finish(1.5, 0.4, 0.35);
}

// Battle: 140 bpm (18900 samples a beat), 24 bars = 41.1 s, driving bass and drums.
std::vector<float> battleTheme() {
    const std::vector<Chord> prog = {Em, Em, C, D, Em, Em, C, Bm, Am, C, D, Em,
                                     Em, Em, C, D, Em, G,  D, C,  Am, C, E, E};
    Song s(140, int(prog.size()));
    uint64_t seed = 3000;
    const int riff[8] = {0, 0, 12, 0, 10, 0, 7, 5};
    for (size_t bar = 0; bar < prog.size(); ++bar) {
        double b0 = double(bar) * 4;
        Chord c = prog[bar];
        std::vector<int> t = triad(c);
        for (int e = 0; e < 8; ++e) s.bass(b0 + e * 0.5, 0.42, c.root + (e == 6 ? 12 : 0), 0.6);
        // power-chord stabs on the offbeats
        for (int k : {1, 3}) s.pad(b0 + k - 0.5, 0.45, {t[0] + 12, t[2] + 12, t[0] + 24}, 0.3);
        s.kick(b0, 1.0);
        s.kick(b0 + 1.5, 0.7);
        s.kick(b0 + 2, 0.9);
        if (bar % 4 == 3) s.kick(b0 + 3.5, 0.7);
        s.snare(b0 + 1, 0.6, seed++);
        s.snare(b0 + 3, 0.6, seed++);
        if (bar % 4 == 3) {
            s.snare(b0 + 3.5, 0.35, seed++);
            s.snare(b0 + 3.75, 0.45, seed++);
        }
        for (int h = 0; h < 16; ++h)
            s.hat(b0 + h * 0.25, h % 4 == 2 ? 0.16 : 0.08, seed++, h == 14);
        if (bar >= 4) {
            for (int k = 0; k < 8; ++k)
                s.pluck(b0 + k * 0.5, 0.4, c.root + 24 + riff[k], 0.16, (k % 2) ? 0.35 : -0.35,
                        Wave::Saw);
        }
        if (bar >= 12 && bar < 20) {
            int top = t[(bar % 3)] + 24;
            s.lead(b0, 1.5, top + 12, 0.26);
            s.lead(b0 + 1.5, 0.5, top + 10, 0.26);
            s.lead(b0 + 2, 2.0, top + 7, 0.26);
        }
    }
    return s.finish(0.75, 0.25, 0.2);
}

}  // namespace

std::vector<SoundPlan> musicLoops() {
    return {
        {"sound/music_main.mp3", 2, titleTheme},
        {"sound/music_home.mp3", 2, homeTheme},
        {"sound/music_battle.mp3", 2, battleTheme},
    };
}

}  // namespace gen
