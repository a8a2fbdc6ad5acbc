// Sound effects, each a few short synthesised layers: a body (noise or tone), a transient
// and a tail. Every effect fades to exact silence at its end and is levelled to the
// loudness of its role (the table at the bottom), not to a peak: a click sits under the
// combat, a unit's death over a shot, the big bomb over everything.
#include <cmath>

#include "audio/Loudness.h"
#include "audio/Sounds.h"
#include "audio/Synth.h"

namespace gen {

using namespace synth;

namespace {

// No effect peaks past this (-0.6 dBFS) on its own; the mix's limiter takes the crowds.
constexpr double kPeakCeiling = 0.93;

// Fades come before levelling so the loudness is measured on the sound as it will be heard. The
// tail fade is 0.15 s for anything longer than a third of a second and 45% of the length below
// that: a 0.06 s click gets 27 ms, so its attack stays outside the fade.
Mono finish(Mono m, double lufs) {
    fadeEdges(m, 0.002, 0);
    // The last stretch falls by the fourth power: the final 10 ms are 60 dB and more below
    // where the fade began, so nothing is cut off however loud the tail still was.
    fadeTail(m, std::min(0.15, 0.45 * double(m.size()) / kRate), 4);
    // The peak ceiling wins over the target, so a very spiky effect can end up quieter than the
    // table asks for. The 1 is the channel count.
    levelTo(m, 1, lufs, kPeakCeiling);
    return m;
}

// Turns seconds into a sample index, dropping the fraction: 0.1 s at 44100 Hz is 4410. The time
// must not be negative, as the result is unsigned.
size_t at(double seconds) {
    return size_t(seconds * kRate);
}

// Sparse debris pops: short bursts of bright noise at random times, thinning out and
// getting quieter; between them the layer is silent.
Mono debris(double seconds, double density, double fall, uint64_t seed) {
    // The buffer has its full length from the start. Pops last at most 5 ms and start within the
    // first 70%, so for the lengths used here they end well inside it.
    Mono out(at(seconds), 0.0f);
    Rng rng(seed);
    // The first pop waits 30 ms, which leaves the opening of the blast to the crack and punch.
    double t = 0.03;
    // Each pass moves t on by a positive gap, so the loop ends; density must be above zero. With
    // density 2 the gaps start at roughly 2 to 17 ms, and they are e times longer once t reaches
    // twice `fall`.
    while (t < seconds * 0.7) {
        double amp = std::exp(-t / fall) * (0.4 + 0.6 * rng.uniform());
        // The pop's seed comes from its time in tenths of a millisecond, so each pop has its own
        // noise while the whole layer stays repeatable for one seed.
        Mono pop = noise(0.002 + 0.003 * rng.uniform(), seed + uint64_t(t * 1e4));
        highpass(pop, 1800);
        // A half-sine window brings each pop up from zero and back, so the short burst has no hard
        // edges that would click.
        for (size_t i = 0; i < pop.size(); ++i)
            pop[i] *= float(amp * std::sin(M_PI * double(i) / double(pop.size())));
        mixInto(out, pop, at(t), 1.0);
        // Gaps grow as the blast settles.
        t += (0.004 + 0.03 * rng.uniform()) / density * std::exp(t / (2 * fall));
    }
    return out;
}

// An explosion: a low thump (a falling sine, saturated so its overtones carry its pitch
// to a small speaker), a bright crack in the first milliseconds, a mid-range punch, and a
// rumbling tail of darkening noise with debris pops that dies away to nothing. `size` 0..1
// sets length and depth.
Mono explosion(double size, uint64_t seed) {
    // A size of 0.2 gives 0.92 s and a size of 1 gives 1.8 s. The decays below grow with size too,
    // so a bigger blast also rings longer within its length.
    double len = 0.7 + 1.1 * size;
    // The noise layers use different offsets from the seed. With the same seed they would be
    // copies of one noise and add up in step instead of sounding like separate layers.
    Mono body = noise(len, seed);
    // The cutoff falls from 3420 Hz towards 220 Hz, with a time constant of 0.1 s for the smallest
    // blast and 0.25 s for the largest, so big blasts darken more slowly.
    lowpass(
        body, [&](double t) { return 220 + 3200 * std::exp(-t / (0.1 + 0.15 * size)); }, 0.8);
    envelope(body, 0.003, 0.13 + 0.3 * size);
    // A bigger blast starts lower, at 60 Hz for size 1 against 100 Hz for size 0, and both slide
    // down to 38 Hz.
    Mono thump = render({.wave = Wave::Sine,
                         .f0 = 100 - 40 * size,
                         .f1 = 38,
                         .seconds = len * 0.8,
                         .attack = 0.002,
                         .decay = 0.1 + 0.2 * size,
                         .release = 0.05,
                         .gain = 1.0});
    // The thump is driven hard by itself, before mixing. Clipping it together with the noise at
    // this strength would distort every layer.
    softClip(thump, 2.5);
    // The punch's band slides from 1250 Hz down towards 350 Hz, filling the range between the
    // thump and the crack.
    Mono punch = noise(0.5, seed + 3);
    bandpass(
        punch, [&](double t) { return 350 + 900 * std::exp(-t / 0.08); }, 1.2);
    envelope(punch, 0.002, 0.08 + 0.1 * size);
    Mono crack = noise(0.08, seed + 5);
    highpass(crack, 1200);
    envelope(crack, 0.0005, 0.01 + 0.008 * size);
    // Size raises both the number of pops and how long they stay audible.
    Mono pops = debris(len, 1.0 + size, 0.18 + 0.25 * size, seed + 11);
    Mono out;
    mixInto(out, body, 0, 1.0);
    mixInto(out, thump, 0, 0.45);
    mixInto(out, punch, 0, 2.2);
    mixInto(out, crack, 0, 1.2);
    mixInto(out, pops, 0, 0.35);
    // A gentle clip over the sum rounds off the moment when the layers peak together. Lower peaks
    // leave more room under the ceiling when the effect is levelled in finish().
    softClip(out, 1.3);
    return out;
}

// A cannon: a bright crack, a mid-range bark that a phone's speaker carries, and a short
// low thump under them.
Mono cannonShot(uint64_t seed, double pitch) {
    // `pitch` moves the bark and the start of the thump; the crack and the thump's final 45 Hz
    // stay put. The crack's cutoff drops from 6600 Hz towards 600 Hz within a few hundredths of a
    // second.
    Mono crack = noise(0.35, seed);
    lowpass(
        crack, [&](double t) { return 600 + 6000 * std::exp(-t / 0.03); }, 0.9);
    envelope(crack, 0.001, 0.05);
    Mono bark = noise(0.3, seed + 1);
    bandpass(
        bark, [&](double t) { return (500 + 700 * std::exp(-t / 0.04)) * pitch; }, 1.4);
    envelope(bark, 0.001, 0.05);
    Mono thump = render({.wave = Wave::Sine,
                         .f0 = 150 * pitch,
                         .f1 = 45,
                         .seconds = 0.3,
                         .attack = 0.001,
                         .decay = 0.06,
                         .gain = 1.0});
    Mono out;
    mixInto(out, crack, 0, 1.0);
    mixInto(out, bark, 0, 1.6);
    mixInto(out, thump, 0, 0.45);
    // Clipped harder than an explosion's mix, which thickens the short bark and holds down its
    // first spike.
    softClip(out, 2.0);
    return out;
}

// Band-passed noise whose pitch and volume each rise and fall once. It needs no envelope() call,
// since the volume curve starts at zero and ends close to it.
Mono whoosh(double seconds, double lo, double hi, uint64_t seed) {
    Mono n = noise(seconds, seed);
    bandpass(
        n,
        [&](double t) {
            // The factor 1.2 makes the sweep finish early: the band reaches `hi` at 42% of the
            // length, is back at `lo` by 83%, and min() holds it there. Without the cap the sine
            // would go negative and push the band below `lo`.
            double u = t / seconds;
            return lo + (hi - lo) * std::sin(M_PI * std::min(1.0, u * 1.2));
        },
        2.5);
    for (size_t i = 0; i < n.size(); ++i) {
        double u = double(i) / n.size();
        // The power of 0.6 moves the loudest point forward to about 31% of the length, so the
        // swell comes quickly and the fall is long.
        n[i] *= float(std::sin(M_PI * std::pow(u, 0.6)));
    }
    return n;
}

// A whoosh with an ignition burst at its start and a falling saw beneath. `pitch` scales the
// whoosh and the saw but not the burst: the enemy's 0.7 sweeps 280 to 1680 Hz, where 1.0 sweeps
// 400 to 2400 Hz.
Mono missileLaunch(uint64_t seed, double pitch) {
    Mono out = whoosh(0.7, 400 * pitch, 2400 * pitch, seed);
    Mono ignite = noise(0.08, seed + 3);
    lowpass(ignite, [](double) { return 1800; });
    envelope(ignite, 0.001, 0.02);
    mixInto(out, ignite, 0, 1.2);
    Mono hiss = render({.wave = Wave::Saw,
                        .f0 = 220 * pitch,
                        .f1 = 90 * pitch,
                        .seconds = 0.6,
                        .attack = 0.01,
                        .decay = 0.25,
                        .gain = 0.15});
    mixInto(out, hiss, 0, 1.0);
    return out;
}

// A tone gliding from f0 to f1, so f0 above f1 gives the falling zap. `buzz` is the depth of a 38
// Hz vibrato, fast enough to be heard as roughness rather than as wobble.
Mono laser(double f0, double f1, double seconds, double buzz) {
    Mono a = render({.wave = Wave::Square,
                     .f0 = f0,
                     .f1 = f1,
                     .seconds = seconds,
                     .attack = 0.002,
                     .decay = seconds * 0.6,
                     .gain = 0.6,
                     .vibratoHz = 38,
                     .vibratoDepth = buzz,
                     .duty = 0.3});
    // The second voice runs a fifth above the first (1.5 times the frequency) and decays sooner,
    // so the start is richer than the end.
    Mono b = render({.wave = Wave::Saw,
                     .f0 = f0 * 1.5,
                     .f1 = f1 * 1.5,
                     .seconds = seconds,
                     .attack = 0.002,
                     .decay = seconds * 0.4,
                     .gain = 0.3,
                     .detune = 0.2});
    mixInto(a, b, 0, 1.0);
    // Filtered after mixing so both voices darken together, from 7800 Hz at the start to about
    // 3400 Hz at the end whatever the length.
    lowpass(a, [&](double t) { return 7000 * std::exp(-t / seconds) + 800; });
    return a;
}

Mono blip(double hz, double seconds, Wave w = Wave::Sine, double gain = 0.8) {
    return render({.wave = w,
                   .f0 = hz,
                   .seconds = seconds,
                   .attack = 0.001,
                   .decay = seconds * 0.35,
                   .gain = gain});
}

// Bell-like chime: a sine with inharmonic partials that ring out.
Mono bell(double hz, double seconds) {
    // The partials at 2.76 and 5.4 times the pitch are not whole multiples, which is what makes
    // the tone metallic. The higher the partial, the shorter and quieter it is, so the ring
    // settles into the plain sine.
    Mono m = render({.wave = Wave::Sine,
                     .f0 = hz,
                     .seconds = seconds,
                     .attack = 0.001,
                     .decay = seconds * 0.35,
                     .gain = 0.7});
    add(m, 0,
        {.wave = Wave::Sine,
         .f0 = hz * 2.76,
         .seconds = seconds * 0.6,
         .attack = 0.001,
         .decay = seconds * 0.12,
         .gain = 0.25});
    add(m, 0,
        {.wave = Wave::Sine,
         .f0 = hz * 5.4,
         .seconds = seconds * 0.3,
         .attack = 0.001,
         .decay = seconds * 0.05,
         .gain = 0.12});
    return m;
}

// Three short layers: a high triangle blip, a 10 ms noise tick for the contact, and a falling sine
// that gives the click some body.
Mono uiClick() {
    Mono m = blip(1800, 0.05, Wave::Triangle, 0.8);
    Mono tick = noise(0.01, 5);
    highpass(tick, 3000);
    mixInto(m, tick, 0, 0.6);
    add(m, 0,
        {.wave = Wave::Sine,
         .f0 = 900,
         .f1 = 600,
         .seconds = 0.06,
         .attack = 0.001,
         .decay = 0.02,
         .gain = 0.6});
    return m;
}

// Two square notes a fifth apart, 880 then 1320 Hz, the second starting as the first ends. The
// filter comes last so that it softens the harmonics of both.
Mono uiSelect() {
    Mono m;
    add(m, 0,
        {.wave = Wave::Square,
         .f0 = 880,
         .seconds = 0.06,
         .decay = 0.03,
         .gain = 0.4,
         .duty = 0.25});
    add(m, at(0.06),
        {.wave = Wave::Square,
         .f0 = 1320,
         .seconds = 0.09,
         .decay = 0.04,
         .gain = 0.4,
         .duty = 0.25});
    lowpass(m, [](double) { return 5000; });
    return m;
}

// The same whoosh as the launches, shorter and higher, with a quiet rising sine that gives the
// noise a direction.
Mono pageSwoosh() {
    Mono m = whoosh(0.35, 600, 3500, 21);
    add(m, 0,
        {.wave = Wave::Sine,
         .f0 = 500,
         .f1 = 900,
         .seconds = 0.25,
         .attack = 0.02,
         .decay = 0.1,
         .gain = 0.2});
    return m;
}

// Two notes a fifth apart overlap by 10 ms so there is no gap between them. The noise clunk lands
// 20 ms in, under the first note, and passes through the final filter with them.
Mono build() {
    Mono m;
    add(m, 0,
        {.wave = Wave::Square,
         .f0 = 523,
         .seconds = 0.08,
         .decay = 0.05,
         .gain = 0.35,
         .duty = 0.3});
    add(m, at(0.07),
        {.wave = Wave::Square,
         .f0 = 784,
         .seconds = 0.12,
         .decay = 0.06,
         .gain = 0.35,
         .duty = 0.3});
    Mono clunk = noise(0.15, 31);
    lowpass(clunk, [](double t) { return 200 + 1500 * std::exp(-t / 0.02); });
    envelope(clunk, 0.001, 0.04);
    mixInto(m, clunk, at(0.02), 1.2);
    lowpass(m, [](double) { return 6000; });
    return m;
}

// Two equal beeps 0.1 s apart, each 70 ms long, then a falling thump at 0.2 s, after the second
// beep has ended.
Mono createBomb() {
    Mono m;
    for (int i = 0; i < 2; ++i)
        add(m, at(0.1 * i),
            {.wave = Wave::Square,
             .f0 = 1046,
             .seconds = 0.07,
             .decay = 0.04,
             .gain = 0.35,
             .duty = 0.5});
    Mono thump = render(
        {.wave = Wave::Sine, .f0 = 140, .f1 = 50, .seconds = 0.3, .decay = 0.08, .gain = 0.9});
    mixInto(m, thump, at(0.2), 1.0);
    lowpass(m, [](double) { return 5000; });
    return m;
}

// Three rising notes start 70 ms apart and overlap slightly, while a saw climbs an octave beneath
// them and outlasts the last note by 80 ms.
Mono readyBomb() {
    Mono m;
    double notes[] = {660, 880, 1175};
    for (int i = 0; i < 3; ++i)
        add(m, at(0.07 * i),
            {.wave = Wave::Square,
             .f0 = notes[i],
             .seconds = 0.08,
             .decay = 0.05,
             .gain = 0.3,
             .duty = 0.25});
    add(m, 0,
        {.wave = Wave::Saw,
         .f0 = 110,
         .f1 = 220,
         .seconds = 0.3,
         .attack = 0.02,
         .decay = 0.15,
         .gain = 0.2});
    lowpass(m, [](double) { return 4500; });
    return m;
}

// The second bell enters 80 ms after the first, a fourth higher, while the first still rings, so
// the two blend into a chord.
Mono gemChime() {
    Mono m = bell(1568, 0.6);
    mixInto(m, bell(2093, 0.7), at(0.08), 0.9);
    return m;
}

// A short note and a longer one a fourth above it. The second begins 5 ms before the first ends,
// which joins them into one gesture.
Mono coin() {
    Mono m;
    add(m, 0,
        {.wave = Wave::Square,
         .f0 = 988,
         .seconds = 0.06,
         .decay = 0.05,
         .gain = 0.3,
         .duty = 0.5});
    add(m, at(0.055),
        {.wave = Wave::Square,
         .f0 = 1319,
         .seconds = 0.25,
         .decay = 0.1,
         .gain = 0.3,
         .duty = 0.5});
    lowpass(m, [](double) { return 6000; });
    return m;
}

Mono upgrade() {
    Mono m;
    double notes[] = {60, 64, 67, 72, 76, 79, 84};
    for (int i = 0; i < 7; ++i) mixInto(m, bell(midiHz(notes[i]), 0.5), at(0.06 * i), 0.7);
    Mono sparkle = noise(0.9, 77);
    highpass(sparkle, 6000);
    // The slow 0.2 s attack lets the sparkle swell in behind the climbing notes instead of hissing
    // over the first one.
    envelope(sparkle, 0.2, 0.25);
    mixInto(m, sparkle, 0, 0.25);
    return m;
}

// A low whoosh with a quiet saw rising under it like a motor. The filter takes the edge off both.
Mono panelSlide() {
    Mono m = whoosh(0.6, 300, 1800, 41);
    add(m, 0,
        {.wave = Wave::Saw,
         .f0 = 180,
         .f1 = 320,
         .seconds = 0.5,
         .attack = 0.05,
         .decay = 0.2,
         .gain = 0.12});
    lowpass(m, [](double) { return 3000; });
    return m;
}

// The clank comes first as the latch, then the hum at 0.05 s and the hiss at 0.1 s. Each is
// filtered before mixing, because one shared filter could not keep the hum dull and the hiss
// bright.
Mono doorOpen() {
    Mono hum = render({.wave = Wave::Saw,
                       .f0 = 70,
                       .f1 = 95,
                       .seconds = 1.1,
                       .attack = 0.08,
                       .decay = 0.6,
                       .gain = 0.4,
                       .detune = 0.1});
    lowpass(hum, [](double) { return 500; });
    Mono hiss = noise(1.0, 51);
    // The band climbs steadily from 3000 to 6000 Hz over the second that the hiss lasts.
    bandpass(
        hiss, [](double t) { return 3000 + 3000 * t; }, 1.2);
    envelope(hiss, 0.3, 0.3);
    Mono clank = noise(0.2, 52);
    lowpass(clank, [](double t) { return 300 + 2500 * std::exp(-t / 0.015); });
    envelope(clank, 0.001, 0.05);
    Mono m;
    mixInto(m, clank, 0, 1.2);
    mixInto(m, hum, at(0.05), 1.0);
    mixInto(m, hiss, at(0.1), 0.5);
    return m;
}

// Three wails, one every 0.8 s. Each rises for 0.38 s and falls for 0.38 s, the fall starting at
// the 930 Hz where the rise stopped, and leaves 40 ms of rest before the next.
Mono warningSiren() {
    Mono m;
    for (int i = 0; i < 3; ++i) {
        add(m, at(0.8 * i),
            {.wave = Wave::Square,
             .f0 = 620,
             .f1 = 930,
             .seconds = 0.38,
             .attack = 0.01,
             .gain = 0.35,
             .duty = 0.5});
        add(m, at(0.8 * i + 0.38),
            {.wave = Wave::Square,
             .f0 = 930,
             .f1 = 620,
             .seconds = 0.38,
             .gain = 0.35,
             .duty = 0.5});
    }
    // The wails are filtered before the drone joins them, since the drone has a much lower cutoff
    // of its own. At 2.4 s it also fills the rests between wails.
    lowpass(m, [](double) { return 2800; });
    Mono low = render({.wave = Wave::Saw, .f0 = 55, .seconds = 2.4, .attack = 0.1, .gain = 0.25});
    lowpass(low, [](double) { return 300; });
    mixInto(m, low, 0, 1.0);
    return m;
}

// The charge climbs to 1400 Hz while its filter opens from 1200 to 4000 Hz. The laser enters at
// 0.3 s from that same 1400 Hz and drops, overlapping the last 50 ms so the release follows
// without a break.
Mono magneticCharge() {
    Mono m = render({.wave = Wave::Saw,
                     .f0 = 200,
                     .f1 = 1400,
                     .seconds = 0.35,
                     .attack = 0.01,
                     .gain = 0.4,
                     .vibratoHz = 30,
                     .vibratoDepth = 0.4,
                     .detune = 0.3});
    lowpass(m, [](double t) { return 1200 + 8000 * t; });
    Mono zap = laser(1400, 300, 0.2, 1.5);
    mixInto(m, zap, at(0.3), 1.0);
    return m;
}

// A steady detuned buzz under crackling noise. The crackle comes from a random gate, seeded so
// that each build gives the same pattern.
Mono magneticZap() {
    Mono buzz = render({.wave = Wave::Saw,
                        .f0 = 120,
                        .seconds = 0.5,
                        .attack = 0.002,
                        .decay = 0.15,
                        .gain = 0.5,
                        .detune = 0.5});
    Mono arcs = noise(0.5, 61);
    highpass(arcs, 1500);
    Rng rng(62);
    float gate = 1;
    for (size_t i = 0; i < arcs.size(); ++i) {
        // The gate is drawn anew every 441 samples, 10 ms at 44100 Hz, starting with sample 0. It
        // is open a little over half the time; otherwise the noise drops to a tenth rather than to
        // silence, which keeps the arcs connected.
        if (i % 441 == 0) gate = rng.uniform() < 0.55 ? 1.0f : 0.1f;
        arcs[i] *= gate * float(std::exp(-double(i) / kRate / 0.18));
    }
    Mono m;
    mixInto(m, buzz, 0, 1.0);
    mixInto(m, arcs, 0, 0.7);
    return m;
}

// The charge rises two octaves over 1.4 s as its filter opens from 400 to 5300 Hz. The beam and a
// small blast both enter at 0.5 s, and the beam ends together with the charge.
Mono shooterStart() {
    Mono m = render({.wave = Wave::Saw,
                     .f0 = 60,
                     .f1 = 240,
                     .seconds = 1.4,
                     .attack = 0.05,
                     .gain = 0.5,
                     .vibratoHz = 12,
                     .vibratoDepth = 0.3,
                     .detune = 0.15});
    lowpass(
        m, [](double t) { return 400 + 3500 * t; }, 1.4);
    Mono beam = laser(1600, 700, 0.9, 0.8);
    mixInto(m, beam, at(0.5), 0.8);
    Mono rumble = explosion(0.3, 71);
    mixInto(m, rumble, at(0.5), 0.5);
    return m;
}

// A headquarters' fall, the battle's loudest moment: a deep blast, two more as the
// structure gives way (the fall's fireballs come 0.4 s apart), and a long collapsing
// rumble that settles into silence.
Mono baseFall() {
    // The blasts shrink as they go, in both size and level, and each has its own seed so they do
    // not sound like echoes of one. The rumble, at 2.8 s, outlasts the third blast, which ends at
    // about 2.2 s.
    Mono m = explosion(1.0, 161);
    mixInto(m, explosion(0.7, 162), at(0.4), 0.8);
    mixInto(m, explosion(0.6, 163), at(0.8), 0.7);
    Mono rumble = noise(2.8, 164);
    lowpass(rumble, [](double t) { return 150 + 700 * std::exp(-t / 1.2); });
    envelope(rumble, 0.05, 0.8);
    mixInto(m, rumble, 0, 0.5);
    // The explosions were already clipped one by one; this second pass catches the peaks where
    // they overlap each other and the rumble.
    softClip(m, 1.5);
    return m;
}

// Wraps a generator so that synthesis and levelling happen when the plan is run, not when the list
// is built. The lambda copies f and lufs, so it stays valid after this call returns. The 1 marks
// the effect as mono.
SoundPlan sound(const char* path, double lufs, std::function<Mono()> f) {
    return {path, 1, [f, lufs] { return finish(f(), lufs); }};
}

}  // namespace

// Integrated loudness (LUFS, as played on both speakers) by role; tools/sound-report.sh
// prints what each file measures. The targets climb from the quiet interface through
// shots and launches to blasts, a unit's death and the big bomb.
std::vector<SoundPlan> effectSounds() {
    // Generators without parameters are passed by name; the lambdas fix the seed and shape of the
    // shared ones. A new effect needs a target that fits its neighbours in its group, as the
    // levels are relative to each other.
    return {
        // the interface, under the combat
        sound("sound/btSound_1.mp3", -24, uiClick),
        sound("sound/btSound_3.wav", -25, pageSwoosh),
        sound("sound/btSelect.wav", -24, uiSelect),
        sound("sound/btBuild.wav", -23, build),
        sound("sound/createBomb.wav", -21, createBomb),
        sound("sound/readyBomb.wav", -21, readyBomb),
        sound("sound/getGem.wav", -22, gemChime),
        sound("sound/getSpar.mp3", -23, coin),
        sound("sound/upgrade.wav", -20, upgrade),
        sound("sound/missionList.wav", -24, panelSlide),
        sound("sound/doolOpen.wav", -22, doorOpen),
        // warnings and launches
        sound("sound/boos_warning.mp3", -17, warningSiren),
        sound("sound/bullet_normal.mp3", -19, [] { return cannonShot(101, 1.0); }),
        sound("sound/bullet_missile_plain_start.mp3", -20, [] { return missileLaunch(111, 1.0); }),
        sound("sound/bullet_missile_enemy_start.mp3", -20, [] { return missileLaunch(112, 0.7); }),
        sound("sound/bullet_light.wav", -20, [] { return laser(2200, 500, 0.28, 0.6); }),
        sound("sound/bullet_light_enemy.mp3", -20, [] { return laser(1300, 260, 0.32, 1.0); }),
        sound("sound/bullet_5_start.mp3", -20, magneticCharge),
        sound("sound/bullet_5_light.mp3", -19, magneticZap),
        sound("sound/bullet_6_start.mp3", -20, [] { return missileLaunch(131, 1.4); }),
        sound("sound/bomb2_start.mp3", -17, shooterStart),
        // blasts: a missile's, a unit's death, the big bomb, a headquarters' fall
        sound("sound/bullet_6_end.mp3", -18, [] { return explosion(0.2, 132); }),
        sound("sound/bullet_missile_bomb_enemy.mp3", -18, [] { return explosion(0.35, 122); }),
        sound("sound/bullet_missile_bomb.mp3", -17, [] { return explosion(0.45, 121); }),
        sound("sound/plain_bomb.wav", -14.5, [] { return explosion(0.55, 151); }),
        sound("sound/bomb_bomb.wav", -12, [] { return explosion(1.0, 141); }),
        sound("sound/base_fall.wav", -10, baseFall),
    };
}

}  // namespace gen
