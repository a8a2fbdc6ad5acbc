/*
 * Computes level, loudness, spectrum and clipping figures from samples whose two channels
 * alternate in one vector. `measure` hands that vector to the single measurements, which share no
 * state and so can run alone or in any order. `readStereoWav` fills such a vector from a file.
 */
#include "tests/support/SoundMeasure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <fstream>
#include <iterator>

#include "LoudnessMeter.h"

namespace sound_measure {

namespace {

double toDb(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : kSilent;
}

double sample(const std::vector<int16_t>& s, size_t i) {
    return s[i] / 32768.0;
}

// Works in place, and the length must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Bit-reversed order for the butterflies below: with n = 8, index 1 (001) swaps with 4 (100).
    // The `i < j` test keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2 * M_PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

double peakDb(const std::vector<int16_t>& s) {
    double peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::fabs(v / 32768.0));
    return toDb(peak);
}

double integratedLufs(const std::vector<int16_t>& s) {
    std::vector<float> samples(s.size());
    for (size_t i = 0; i < s.size(); ++i) samples[i] = float(sample(s, i));
    return loudness::integratedLufs(samples.data(), s.size() / 2, 2, kRate);
}

// Sums the power of half-overlapping Hann-windowed blocks. The channels are transformed
// separately, so opposite phases cannot cancel as in a mono mix.
double shareAbove(const std::vector<int16_t>& s, double hz) {
    const size_t n = 4096, frames = s.size() / 2;
    // Rounds up to a whole bin: 500 Hz is 46.4 bins, so counting starts at bin 47, about 506 Hz.
    const size_t first = size_t(std::ceil(hz * double(n) / kRate));
    double above = 0, total = 0;
    std::vector<std::complex<double>> buf(n);
    auto window = [&](size_t i) { return 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n)); };
    for (size_t at = 0; at < std::max<size_t>(frames, 1); at += n / 2) {
        for (int c = 0; c < 2; ++c) {
            for (size_t i = 0; i < n; ++i) {
                size_t k = at + i;
                buf[i] = k < frames ? sample(s, 2 * k + size_t(c)) * window(i) : 0.0;
            }
            fft(buf);
            // Bin 0 is the constant offset, and the bins above n / 2 mirror the lower ones for
            // real input.
            for (size_t b = 1; b < n / 2; ++b) {
                double p = std::norm(buf[b]);
                total += p;
                if (b >= first) above += p;
            }
        }
        if (frames == 0) break;
    }
    return total > 0 ? above / total : 0;
}

// A sound shorter than `seconds` is measured whole; 0.01 s is 441 frames, or 882 samples.
double tailDb(const std::vector<int16_t>& s, double seconds) {
    size_t count = std::min(s.size(), 2 * size_t(seconds * kRate));
    std::vector<int16_t> tail(s.end() - std::ptrdiff_t(count), s.end());
    return peakDb(tail);
}

size_t clippedSamples(const std::vector<int16_t>& s) {
    return size_t(
        std::count_if(s.begin(), s.end(), [](int16_t v) { return v >= 32767 || v <= -32767; }));
}

Figures measure(const std::vector<int16_t>& s) {
    Figures f;
    f.seconds = double(s.size() / 2) / kRate;
    f.peakDb = peakDb(s);
    f.lufs = integratedLufs(s);
    f.shareAbove500 = shareAbove(s, 500);
    f.tailDb = tailDb(s, 0.01);
    f.clipped = clippedSamples(s);
    return f;
}

// `stereo` is changed only on success; an unreadable file yields no bytes and fails the header
// check.
bool readStereoWav(const std::string& path, std::vector<int16_t>& stereo, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8;
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = path + ": not a WAV file";
        return false;
    }
    bool formatOk = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = u32(at + 4), body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            formatOk = u16(body) == 1 && u16(body + 2) == 2 && u32(body + 4) == 44100 &&
                       u16(body + 14) == 16;
        } else if (id == "data") {
            // A data chunk is accepted only after a matching format chunk.
            if (!formatOk) break;
            // A declared size past the end of the file is cut to the bytes present.
            size = std::min(size, bytes.size() - body);
            stereo.resize(size / 2);
            std::memcpy(stereo.data(), bytes.data() + body, stereo.size() * 2);
            return true;
        }
        // Chunks are padded to even length: a 5-byte body moves on by 6.
        at = body + size + (size & 1);
    }
    error = path + ": not 16-bit stereo PCM at 44.1 kHz";
    return false;
}

}  // namespace sound_measure
