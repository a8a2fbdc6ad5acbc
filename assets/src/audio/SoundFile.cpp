/*
 * Encodes interleaved float samples into a complete sound file in memory, then stores it on disk.
 * write picks the encoder from the path suffix; both encoders scale full level to 32767 and use
 * the fixed rate kRate. The output file is opened after encoding has succeeded, so an encoder
 * error leaves an existing file untouched.
 */
#include "audio/SoundFile.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace gen {

namespace {

// WAV fields are little-endian, so the low byte goes first whatever the host order: 0x1234 becomes
// 34 12.
void put16(std::vector<unsigned char>& v, uint16_t x) {
    v.push_back(x & 0xFF);
    v.push_back(x >> 8);
}
void put32(std::vector<unsigned char>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}
void putTag(std::vector<unsigned char>& v, const char* tag) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>(tag[i]));
}

// Clamping comes first because a value such as 1.5 would not fit in 16 bits. Both ends are
// symmetric: 1.0 gives 32767 and -1.0 gives -32767.
int16_t toPcm(float s) {
    float c = std::clamp(s, -1.0f, 1.0f);
    return int16_t(std::lround(c * 32767.0f));
}

bool endsWith(const std::string& s, const std::string& suffix) {
    // The length test guards the subtraction, which would wrap around for a string shorter than
    // the suffix.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::vector<unsigned char> SoundFile::wav(const std::vector<float>& samples, int channels) {
    std::vector<unsigned char> v;
    v.reserve(44 + samples.size() * 2);
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    putTag(v, "RIFF");
    // Counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
    // data header, plus the samples.
    put32(v, 36 + dataBytes);
    putTag(v, "WAVE");
    putTag(v, "fmt ");
    put32(v, 16);
    put16(v, 1);  // PCM
    put16(v, uint16_t(channels));
    put32(v, kRate);
    put32(v, uint32_t(kRate * channels * 2));
    put16(v, uint16_t(channels * 2));
    put16(v, 16);
    putTag(v, "data");
    put32(v, dataBytes);
    for (float s : samples) put16(v, uint16_t(toPcm(s)));
    return v;
}

// Appends to out, which must arrive empty because the info tag is copied over its first bytes at
// the end. channels must not be zero, as it divides the sample count.
bool SoundFile::mp3(const std::vector<float>& samples, int channels,
                    std::vector<unsigned char>& out, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "lame_init failed";
        return false;
    }
    lame_set_num_channels(gf, channels);
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_mode(gf, channels == 2 ? JOINT_STEREO : MONO);
    lame_set_brate(gf, channels == 2 ? 160 : 96);
    lame_set_VBR(gf, vbr_off);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        error = "lame_init_params failed";
        return false;
    }
    size_t frames = samples.size() / size_t(channels);
    std::vector<float> left(frames), right(frames);
    for (size_t i = 0; i < frames; ++i) {
        left[i] = samples[i * channels] * 32767.0f;
        // For mono, channels - 1 is 0, so both sides get the same sample.
        right[i] = samples[i * channels + (channels - 1)] * 32767.0f;
    }
    const size_t chunk = 8192;
    // LAME's worst case: 1.25 bytes per sample plus 7200.
    std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
    for (size_t pos = 0; pos < frames; pos += chunk) {
        int n = int(std::min(chunk, frames - pos));
        int got = lame_encode_buffer_float(gf, left.data() + pos, right.data() + pos, n, buf.data(),
                                           int(buf.size()));
        if (got < 0) {
            lame_close(gf);
            error = "lame_encode failed";
            return false;
        }
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    // Must come before the tag is fetched: it drains samples still held in the encoder, and the
    // tag records the final totals.
    int got = lame_encode_flush(gf, buf.data(), int(buf.size()));
    if (got > 0) out.insert(out.end(), buf.begin(), buf.begin() + got);
    // The first frame was reserved for the info tag; fill it in now that lengths are known.
    std::vector<unsigned char> tag(2880);
    size_t tagSize = lame_get_lametag_frame(gf, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size())
        std::copy(tag.begin(), tag.begin() + tagSize, out.begin());
    lame_close(gf);
    return true;
}

bool SoundFile::write(const std::string& path, const std::vector<float>& samples, int channels,
                      std::string& error) {
    std::vector<unsigned char> bytes;
    if (endsWith(path, ".wav")) {
        bytes = wav(samples, channels);
    } else if (endsWith(path, ".mp3")) {
        if (!mp3(samples, channels, bytes, error)) return false;
    } else {
        error = "unknown sound extension";
        return false;
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) error = "cannot write " + path;
    return bool(f);
}

}  // namespace gen
