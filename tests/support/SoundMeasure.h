#pragma once
// Measurements of decoded sound, for the mix's tests and tools/sound-report.sh: peak,
// integrated loudness (ITU-R BS.1770 K-weighting and gating, in LUFS), the share of the
// energy above a frequency, the level of the last milliseconds and full-scale samples.
// Input is 16-bit interleaved stereo at 44.1 kHz, as the mix bus plays it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_measure {

constexpr double kRate = 44100.0;
constexpr double kSilent = -200.0;  // dB of a silent signal

struct Figures {
    double seconds = 0;
    double peakDb = kSilent;   // dBFS of the largest sample
    double lufs = kSilent;     // integrated loudness
    double shareAbove500 = 0;  // 0..1 of the energy
    double tailDb = kSilent;   // dBFS of the largest sample in the last 10 ms
    size_t clipped = 0;        // samples at full scale
};

Figures measure(const std::vector<int16_t>& stereo);

// Pieces of `measure`, for a test that needs only one.
double peakDb(const std::vector<int16_t>& stereo);
double integratedLufs(const std::vector<int16_t>& stereo);
double shareAbove(const std::vector<int16_t>& stereo, double hz);
double tailDb(const std::vector<int16_t>& stereo, double seconds);
size_t clippedSamples(const std::vector<int16_t>& stereo);

// A 16-bit stereo 44.1 kHz WAV file's samples; false with a reason for anything else.
bool readStereoWav(const std::string& path, std::vector<int16_t>& stereo, std::string& error);

}  // namespace sound_measure
