// The three music loops: title (heroic, D minor), home (calm, F major) and battle (driving,
// E minor). Each runs a little over two minutes: a whole number of bars at a tempo whose
// beat is a whole number of samples, in sections that change the progression, the drums,
// the arpeggio and the tune, so the loop does not wear thin. Every note is written into a
// circular track, so tails that run past the end sound at the start and the loop point is
// seamless; the last section leads back into the first. Instruments sit across the stereo
// field and the echo ping-pongs between the sides.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>

#include "audio/Loudness.h"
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

// A chord tone or scale step above the root: degree 0, 2, 4 are the triad, odd degrees the
// notes between, 7 the octave.
int degree(Chord c, int d) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
    static const int minor[] = {0, 2, 3, 5, 7, 8, 10, 12, 14, 15};
    int octave = 0;
    while (d > 9) {
        d -= 7;
        octave += 12;
    }
    while (d < 0) {
        d += 7;
        octave -= 12;
    }
    return c.root + (c.minor ? minor[d] : major[d]) + octave;
}

// One melody note inside a bar: start and length in beats, scale degree over the chord.
struct Note {
    double at, beats;
    int deg;
};
using Motif = std::vector<Note>;

// Each loop's integrated loudness.
constexpr double kLoudness = -16;
// The melody over the accompaniment, and the kick under it.
constexpr double kLeadLift = 1.5;
constexpr double kKickLevel = 0.35;

// A soft knee: samples below `knee` pass, those above bend smoothly towards `ceiling`.
void roundPeaks(std::vector<float>& s, double knee, double ceiling) {
    double room = ceiling - knee;
    for (float& x : s) {
        double a = std::fabs(x);
        if (a <= knee) continue;
        double bent = knee + room * std::tanh((a - knee) / room);
        x = float(x < 0 ? -bent : bent);
    }
}

class Song {
  public:
    Song(int bpm, int bars) : beat_(size_t(kRate * 60 / bpm)), track_(beat_ * 4 * size_t(bars)) {}
    double beatSeconds() const { return double(beat_) / kRate; }
    size_t pos(double beats) const { return size_t(std::llround(beats * double(beat_))); }

    void pad(double beat, double beats, const std::vector<int>& notes, double gain,
             double width = 0.75) {
        for (size_t i = 0; i < notes.size(); ++i) {
            const Mono& m = cached('p', notes[i], beats, [&] {
                Mono out = render({.wave = Wave::Saw,
                                   .f0 = midiHz(notes[i]),
                                   .seconds = beats * beatSeconds(),
                                   .attack = 0.25,
                                   .release = 0.35,
                                   .gain = 0.3,
                                   .detune = 0.12});
                // Open enough that the chord's colour sits where a phone's speaker plays.
                lowpass(
                    out, [](double) { return 3200; }, 0.6);
                highpass(out, 300);
                return out;
            });
            // Each voice twice, spread apart and a few milliseconds late on the far side.
            double side = i % 2 ? width : -width;
            put(m, pos(beat), gain * 0.75, side);
            put(m, pos(beat) + size_t(0.011 * kRate), gain * 0.45, -side * 0.6);
        }
    }
    // A small speaker plays little below 300 Hz, so the bass carries its pitch in its
    // overtones: a bright saw with the fundamental thinned out (the ear fills it back in),
    // doubled a few milliseconds apart on either side, over a quiet sine for weight on
    // speakers that have it.
    void bass(double beat, double beats, int note, double gain) {
        const Mono& saw = cached('b', note, beats, [&] {
            Mono out = render({.wave = Wave::Saw,
                               .f0 = midiHz(note),
                               .seconds = beats * beatSeconds(),
                               .attack = 0.004,
                               .decay = 0.35,
                               .release = 0.02,
                               .gain = 0.6});
            lowpass(
                out, [](double t) { return 1200 + 2400 * std::exp(-t / 0.08); }, 1.1);
            highpass(out, 180);
            highpass(out, 180);
            return out;
        });
        const Mono& sub = cached('u', note, beats, [&] {
            return render({.wave = Wave::Sine,
                           .f0 = midiHz(note),
                           .seconds = beats * beatSeconds(),
                           .attack = 0.004,
                           .decay = 0.3,
                           .release = 0.02,
                           .gain = 0.5});
        });
        put(sub, pos(beat), gain * 0.15, 0);
        put(saw, pos(beat), gain * 0.9, -0.6);
        put(saw, pos(beat) + size_t(0.009 * kRate), gain * 0.9, 0.6);
    }
    void pluck(double beat, double beats, int note, double gain, double pan,
               Wave w = Wave::Square) {
        const Mono& m = cached(w == Wave::Square ? 'q' : 'w', note, beats, [&] {
            Mono out = render({.wave = w,
                               .f0 = midiHz(note),
                               .seconds = beats * beatSeconds() + 0.15,
                               .attack = 0.002,
                               .decay = 0.12,
                               .release = 0.05,
                               .gain = 0.4,
                               .duty = 0.3});
            lowpass(out, [](double t) { return 900 + 4000 * std::exp(-t / 0.05); });
            return out;
        });
        put(m, pos(beat), gain, pan);
    }
    void bellNote(double beat, int note, double gain, double pan) {
        const Mono& m = cached('e', note, 0, [&] {
            double hz = midiHz(note);
            Mono out = render({.wave = Wave::Sine,
                               .f0 = hz,
                               .seconds = 1.6,
                               .attack = 0.002,
                               .decay = 0.5,
                               .release = 0.2,
                               .gain = 0.5});
            add(out, 0,
                {.wave = Wave::Sine,
                 .f0 = hz * 3.0,
                 .seconds = 0.6,
                 .attack = 0.002,
                 .decay = 0.12,
                 .gain = 0.12});
            return out;
        });
        put(m, pos(beat), gain, pan);
    }
    void lead(double beat, double beats, int note, double gain, double pan = 0.15) {
        const Mono& m = cached('l', note, beats, [&] {
            Mono out = render({.wave = Wave::Saw,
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
                out, [](double) { return 4500; }, 0.8);
            return out;
        });
        put(m, pos(beat), gain * kLeadLift, pan);
    }
    void melody(double bar0, Chord c, const Motif& motif, int shift, double gain, double pan) {
        for (const Note& n : motif) lead(bar0 + n.at, n.beats, degree(c, n.deg) + shift, gain, pan);
    }
    void kick(double beat, double gain) {
        const Mono& m = cached('k', 0, 0, [] {
            // A short body and a beater's click: the click is what a phone hears of it.
            Mono out = render({.wave = Wave::Sine,
                               .f0 = 160,
                               .f1 = 50,
                               .seconds = 0.25,
                               .attack = 0.001,
                               .decay = 0.06,
                               .gain = 1.0});
            Mono click = noise(0.02, 3);
            bandpass(
                click, [](double) { return 3000; }, 0.9);
            envelope(click, 0.0005, 0.006);
            mixInto(out, click, 0, 1.2);
            return out;
        });
        put(m, pos(beat), gain * kKickLevel, 0);
    }
    // Noise hits come in a handful of takes, chosen by the seed, so no two in a row match.
    void snare(double beat, double gain, uint64_t seed) {
        int take = int(seed % 6);
        const Mono& m = cached('s', take, 0, [&] {
            Mono n = noise(0.22, 100 + uint64_t(take));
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
            return n;
        });
        put(m, pos(beat), gain, 0.1);
        // a short room reflection on each side, so the drums have width too
        put(m, pos(beat) + size_t(0.013 * kRate), gain * 0.4, -0.8);
        put(m, pos(beat) + size_t(0.021 * kRate), gain * 0.3, 0.8);
    }
    void hat(double beat, double gain, uint64_t seed, bool open = false) {
        int take = int(seed % 6) + (open ? 6 : 0);
        const Mono& m = cached('h', take, 0, [&] {
            Mono n = noise(open ? 0.25 : 0.06, 200 + uint64_t(take));
            highpass(n, 7000);
            envelope(n, 0.001, open ? 0.08 : 0.015);
            return n;
        });
        put(m, pos(beat), gain, seed % 2 ? 0.7 : -0.4);
    }
    // A rising noise sweep into the next section, from the left across to the right.
    void riser(double beat, double beats, double gain) {
        const Mono& m = cached('r', 0, beats, [&] {
            Mono n = noise(beats * beatSeconds(), 77);
            double len = beats * beatSeconds();
            bandpass(
                n, [len](double t) { return 400 + 5000 * (t / len) * (t / len); }, 2.0);
            for (size_t i = 0; i < n.size(); ++i) n[i] *= float(double(i) / double(n.size()));
            return n;
        });
        size_t half = m.size() / 2;
        Mono first(m.begin(), m.begin() + std::ptrdiff_t(half)),
            second(m.begin() + std::ptrdiff_t(half), m.end());
        put(first, pos(beat), gain, -0.5);
        put(second, pos(beat) + half, gain, 0.5);
    }
    // Scales every note added from here on: a section's wind-down eases the whole mix down.
    void setLevel(double level) { level_ = level; }
    std::vector<float> finish(double echoBeats, double feedback, double wet) {
        track_.echo(echoBeats * beatSeconds(), feedback, wet);
        std::vector<float> out = track_.interleaved(0.8);
        // Levelled to a loudness, with the few peaks above the knee rounded off (sample by
        // sample, so the loop point stays seamless).
        levelTo(out, 2, kLoudness, 10.0);
        roundPeaks(out, 0.6, 0.94);
        levelTo(out, 2, kLoudness, 0.94);
        return out;
    }

  private:
    void put(const Mono& m, size_t at, double gain, double pan) {
        track_.add(m, at, gain * level_, pan);
    }
    // Notes that repeat (the same instrument, pitch and length) are synthesised once.
    template <class Make>
    const Mono& cached(char instrument, int note, double beats, Make make) {
        auto key = std::make_tuple(instrument, note, std::llround(beats * 1000));
        auto it = memo_.find(key);
        if (it == memo_.end()) it = memo_.emplace(key, make()).first;
        return it->second;
    }

    size_t beat_;
    double level_ = 1;
    LoopTrack track_;
    std::map<std::tuple<char, int, long long>, Mono> memo_;
};

constexpr Chord Dm{50, true}, Bb{46, false}, F{41, false}, C{48, false}, Gm{43, true}, A{45, false},
    Am{45, true}, Em{40, true}, G{43, false}, D{50, false}, Bm{47, true}, E{40, false},
    Eb{39, false};

// A section: its chords (one a bar) and what plays over them.
struct Section {
    std::vector<Chord> chords;
    int drums;      // 0 none, 1 light, 2 full
    int arp;        // arpeggio pattern, -1 none
    int tune;       // melody motif, -1 none
    int octave;     // melody shift in semitones
    bool riserEnd;  // a sweep into the next section
    // The last bars thin out, one drum layer a bar, so the section winds down into a calm
    // one that follows (at the end of a loop: into its intro) instead of dropping into it.
    int calmBars = 0;
};

// How far bar i of a section is into its wind-down: 0 before it, 1 on its last bar.
double calmOf(const Section& s, size_t i) {
    int left = int(s.chords.size() - 1 - i);  // bars after this one
    return left < s.calmBars ? double(s.calmBars - left) / s.calmBars : 0;
}
// The drums of bar i of a section, thinned by its wind-down, and the level of the mix.
int drumsAt(const Section& s, size_t i) {
    return int(std::lround(s.drums * (1 - calmOf(s, i))));
}
double levelAt(const Section& s, size_t i, double calmLevel) {
    return 1 - (1 - calmLevel) * calmOf(s, i);
}

int barsOf(const std::vector<Section>& song) {
    int n = 0;
    for (const Section& s : song) n += int(s.chords.size());
    return n;
}

// Title: 100 bpm (26460 samples a beat), 52 bars = 124.8 s.
std::vector<float> titleTheme() {
    const std::vector<Chord> verse = {Dm, Bb, F, C, Dm, Bb, Gm, A};
    const std::vector<Chord> lift = {Bb, C, Dm, Dm, Gm, Bb, A, A};
    const std::vector<Chord> quiet = {Dm, Gm, Bb, A, Dm, Gm, Eb, A};
    const std::vector<Section> song = {
        {{Dm, Bb, Gm, A}, 0, 0, -1, 0, true},
        {verse, 2, 0, -1, 0, false},
        {verse, 2, 1, 0, 0, true},
        {lift, 2, 1, 1, 12, false},
        {quiet, 0, 2, 2, 0, true},
        {verse, 2, 1, 0, 12, false},
        {lift, 2, 0, 1, 0, false, 3},
    };
    Song s(100, barsOf(song));
    const std::vector<Motif> tunes = {
        {{0, 1, 4}, {1, 0.5, 3}, {1.5, 0.5, 2}, {2, 1.5, 4}, {3.5, 0.5, 5}},
        {{0, 1.5, 7}, {1.5, 0.5, 6}, {2, 1, 4}, {3, 1, 5}},
        {{0, 2, 2}, {2, 1, 4}, {3, 1, 3}},
    };
    uint64_t seed = 1000;
    int bar = 0;
    for (const Section& sec : song) {
        for (size_t i = 0; i < sec.chords.size(); ++i, ++bar) {
            double b0 = double(bar) * 4;
            int drums = drumsAt(sec, i);
            s.setLevel(levelAt(sec, i, 0.9));
            Chord c = sec.chords[i];
            std::vector<int> t = triad(c);
            bool last = i + 1 == sec.chords.size();
            s.pad(b0, 4, {t[0] + 12, t[1] + 12, t[2] + 12}, drums ? 0.32 : 0.42);
            if (drums == 2) {
                for (int e = 0; e < 8; ++e)
                    s.bass(b0 + e * 0.5, 0.45, c.root - (e % 4 == 3 ? -12 : 0), 0.55);
            } else if (drums == 1) {
                for (int e = 0; e < 4; ++e) s.bass(b0 + e, 0.9, c.root, 0.5);
            } else {
                s.bass(b0, 3.8, c.root, 0.45);
            }
            if (sec.arp == 2) {
                for (int k = 0; k < 8; ++k)
                    s.bellNote(b0 + k * 0.5, t[(k * 2) % 3] + 24 + (k >= 4 ? 12 : 0), 0.2,
                               k % 2 ? 0.6 : -0.6);
            } else if (sec.arp >= 0) {
                for (int k = 0; k < 16; ++k) {
                    int step = sec.arp == 0 ? k % 3 : (k % 4 == 3 ? 1 : (k % 4) % 3);
                    int note = t[step] + 24 + (k % 6 >= 3 ? 12 : 0);
                    s.pluck(b0 + k * 0.25, 0.2, note, drums ? 0.18 : 0.12, (k % 2) ? 0.85 : -0.85);
                }
            }
            if (drums == 2) {
                s.kick(b0, 0.9);
                s.kick(b0 + 2, 0.8);
                if (bar % 2) s.kick(b0 + 2.5, 0.6);
                s.snare(b0 + 1, 0.55, seed++);
                s.snare(b0 + 3, 0.55, seed++);
                if (last) {
                    s.snare(b0 + 3.5, 0.4, seed++);
                    s.snare(b0 + 3.75, 0.5, seed++);
                }
            }
            if (drums)
                for (int h = 0; h < 8; ++h) s.hat(b0 + h * 0.5, h % 2 ? 0.18 : 0.1, seed++);
            if (sec.tune >= 0)
                // The second half of a section answers the first with the next motif.
                s.melody(b0, c, tunes[(size_t(sec.tune) + (i >= 4 ? 1 : 0)) % tunes.size()],
                         12 + sec.octave, 0.3, i % 2 ? 0.2 : -0.1);
            if (last && sec.riserEnd) s.riser(b0, 4, 0.12);
        }
    }
    return s.finish(0.75, 0.35, 0.32);
}

// Home: 84 bpm (31500 samples a beat), 44 bars = 125.7 s, soft and spacious.
std::vector<float> homeTheme() {
    const std::vector<Chord> a = {F, C, Dm, Bb, F, C, Bb, C};
    const std::vector<Chord> b = {Am, Dm, Bb, F, Gm, C, F, C};
    const std::vector<Chord> c = {Dm, Am, Bb, F, Gm, Am, Bb, C};
    const std::vector<Section> song = {
        {{F, Bb, F, C}, 0, 0, -1, 0, false},
        {a, 1, 0, -1, 0, false},
        {b, 1, 1, 0, 0, false},
        {c, 0, 2, 1, 12, false},
        {a, 1, 1, 0, 12, false},
        {b, 1, 0, 1, 0, false, 2},
    };
    Song s(84, barsOf(song));
    const std::vector<Motif> tunes = {
        {{0, 1.5, 4}, {1.5, 0.5, 3}, {2, 2, 2}},
        {{0, 1, 7}, {1, 1, 6}, {2, 1, 4}, {3, 1, 2}},
    };
    const int arps[3][8] = {
        {0, 2, 1, 2, 0, 2, 1, 3}, {0, 1, 2, 3, 2, 1, 0, 2}, {3, 2, 0, 1, 3, 2, 1, 0}};
    uint64_t seed = 2000;
    int bar = 0;
    for (const Section& sec : song) {
        for (size_t i = 0; i < sec.chords.size(); ++i, ++bar) {
            double b0 = double(bar) * 4;
            int drums = drumsAt(sec, i);
            Chord ch = sec.chords[i];
            std::vector<int> t = triad(ch);
            s.pad(b0, 4, {t[0] + 12, t[1] + 12, t[2] + 12, t[0] + 24}, 0.3, 0.85);
            s.bass(b0, 1.8, ch.root, 0.45);
            s.bass(b0 + 2.5, 1.4, ch.root + 7, 0.35);
            const int* arp = arps[sec.arp];
            for (int k = 0; k < 8; ++k) {
                int note = arp[k] < 3 ? t[size_t(arp[k])] + 24 : t[0] + 36;
                s.bellNote(b0 + k * 0.5, note, 0.22, (k % 2) ? 0.6 : -0.6);
            }
            if (drums) {
                s.kick(b0, 0.45);
                if (bar % 2) s.kick(b0 + 2.5, 0.3);
                s.snare(b0 + 2, 0.18, seed++);
                for (int h = 0; h < 8; ++h) s.hat(b0 + h * 0.5, h % 2 ? 0.09 : 0.05, seed++);
            }
            if (sec.tune >= 0)
                s.melody(b0, ch, tunes[size_t(sec.tune)], 12 + sec.octave, 0.16, -0.25);
        }
    }
    return s.finish(1.5, 0.4, 0.35);
}

// Battle: 140 bpm (18900 samples a beat), 72 bars = 123.4 s, driving bass and drums.
std::vector<float> battleTheme() {
    const std::vector<Chord> a = {Em, Em, C, D, Em, Em, C, Bm};
    const std::vector<Chord> b = {Am, C, D, Em, Em, G, D, C};
    const std::vector<Chord> c = {C, D, Em, Em, C, D, E, E};
    const std::vector<Section> song = {
        {a, 1, -1, -1, 0, false}, {a, 2, 0, -1, 0, false}, {b, 2, 0, 0, 0, true},
        {c, 2, 1, 1, 12, false},  {a, 0, 1, -1, 0, true},  {a, 2, 0, 0, 12, false},
        {b, 2, 1, 1, 0, false},   {c, 2, 0, 2, 12, true},  {b, 1, 1, -1, 0, true},
    };
    Song s(140, barsOf(song));
    const std::vector<Motif> tunes = {
        {{0, 1.5, 7}, {1.5, 0.5, 6}, {2, 2, 4}},
        {{0, 0.5, 4}, {0.5, 0.5, 5}, {1, 1, 7}, {2, 0.5, 6}, {2.5, 0.5, 4}, {3, 1, 2}},
        {{0, 1, 9}, {1, 1, 7}, {2, 1, 8}, {3, 1, 4}},
    };
    const int riffs[2][8] = {{0, 0, 12, 0, 10, 0, 7, 5}, {0, 7, 0, 12, 0, 10, 7, 3}};
    uint64_t seed = 3000;
    int bar = 0;
    for (const Section& sec : song) {
        for (size_t i = 0; i < sec.chords.size(); ++i, ++bar) {
            double b0 = double(bar) * 4;
            int drums = drumsAt(sec, i);
            Chord ch = sec.chords[i];
            std::vector<int> t = triad(ch);
            bool last = i + 1 == sec.chords.size();
            for (int e = 0; e < 8; ++e)
                s.bass(b0 + e * 0.5, 0.42, ch.root + (e == 6 ? 12 : 0), drums ? 0.5 : 0.35);
            if (drums == 0) {
                s.pad(b0, 4, {t[0] + 12, t[1] + 12, t[2] + 12}, 0.35);
            } else {
                for (int k : {1, 3})
                    s.pad(b0 + k - 0.5, 0.45, {t[0] + 12, t[2] + 12, t[0] + 24}, 0.34, 0.9);
            }
            if (drums >= 1) {
                s.kick(b0, 1.0);
                s.kick(b0 + 2, 0.9);
                s.snare(b0 + 1, drums == 2 ? 0.6 : 0.35, seed++);
                s.snare(b0 + 3, drums == 2 ? 0.6 : 0.35, seed++);
            }
            if (drums == 2) {
                s.kick(b0 + 1.5, 0.7);
                if (bar % 4 == 3) s.kick(b0 + 3.5, 0.7);
                if (last || bar % 4 == 3) {
                    s.snare(b0 + 3.5, 0.35, seed++);
                    s.snare(b0 + 3.75, 0.45, seed++);
                }
                for (int h = 0; h < 16; ++h)
                    s.hat(b0 + h * 0.25, h % 4 == 2 ? 0.16 : 0.08, seed++, h == 14);
            } else if (drums == 1) {
                for (int h = 0; h < 8; ++h) s.hat(b0 + h * 0.5, 0.1, seed++);
            }
            if (sec.arp >= 0) {
                const int* riff = riffs[sec.arp];
                for (int k = 0; k < 8; ++k)
                    s.pluck(b0 + k * 0.5, 0.4, ch.root + 24 + riff[k], 0.16, (k % 2) ? 0.85 : -0.85,
                            Wave::Saw);
            }
            if (sec.tune >= 0)
                s.melody(b0, ch, tunes[size_t(sec.tune)], 24 + sec.octave - 12, 0.26,
                         i % 2 ? 0.25 : -0.15);
            if (last && sec.riserEnd) s.riser(b0, 4, 0.14);
        }
    }
    return s.finish(0.75, 0.3, 0.3);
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
