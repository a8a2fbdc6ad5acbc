// Encodes synthesised samples: 16-bit PCM WAV, or MP3 through libmp3lame with a LAME info
// frame (encoder delay and padding) so that players which honour it loop without a gap.
#pragma once

#include <string>
#include <vector>

namespace gen {

class SoundFile {
  public:
    static constexpr int kRate = 44100;

    // Picks the encoding from the extension of `path` (".wav" or ".mp3").
    static bool write(const std::string& path, const std::vector<float>& samples, int channels,
                      std::string& error);
    static std::vector<unsigned char> wav(const std::vector<float>& samples, int channels);
    static bool mp3(const std::vector<float>& samples, int channels,
                    std::vector<unsigned char>& out, std::string& error);
};

}  // namespace gen
