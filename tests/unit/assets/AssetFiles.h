// Readers the asset tests use to check the generated folder without the engine: the
// manifest of expected names, a small XML property-list parser, PNG headers, WAV headers
// and MP3 frame walks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

struct Manifest {
    std::map<std::string, std::vector<std::string>> atlases;  // plist path -> frame names
    std::vector<std::string> files, particles, sounds, music;
};

// Expands "{a..b}" ranges and "{x,y}" lists, left to right.
std::vector<std::string> expandPattern(const std::string& pattern);
std::optional<Manifest> readManifest(const std::string& path, std::string& error);

// A property-list value: dict, array, string, integer, real, true or false.
struct PlistNode {
    enum class Kind { Dict, Array, String, Integer, Real, Bool } kind = Kind::String;
    std::string text;  // strings and numbers as written
    bool flag = false;
    std::vector<std::pair<std::string, std::shared_ptr<PlistNode>>> dict;
    std::vector<std::shared_ptr<PlistNode>> array;

    const PlistNode* get(const std::string& key) const;
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
};

// Parses the XML of a plist file; nullptr and an error text when it is not well formed.
std::shared_ptr<PlistNode> parsePlist(const std::string& xml, std::string& error);

std::string readFile(const std::string& path);
bool pngSize(const std::string& bytes, int& w, int& h);
// "{{x,y},{w,h}}" or "{w,h}" into numbers.
std::vector<int> parseBraces(const std::string& s);

struct WavInfo {
    int channels = 0, rate = 0, bits = 0;
    double seconds = 0;
};
bool readWav(const std::string& bytes, WavInfo& info, std::string& error);

struct Mp3Info {
    int frames = 0, rate = 0, channels = 0;
    double seconds = 0;
};
// Walks every frame header from the start to the end of the file.
bool walkMp3(const std::string& bytes, Mp3Info& info, std::string& error);

}  // namespace assets_test
