// What the generator makes, as data: sprite frames grouped into atlases, single images,
// particle files and sounds. The art families fill these lists; main() renders them.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace gen {

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

struct FramePlan {
    std::string name;  // frame name as the game asks for it, e.g. "t_1_1.png"
    int w = 0;
    int h = 0;
    DrawFn draw;
};

struct AtlasPlan {
    std::string path;  // without extension, e.g. "img/tanks" -> img/tanks.plist + .png
    std::vector<FramePlan> frames;
    // Frames stored without their clear border (the plist says where they sat), for
    // large frames that are mostly empty.
    bool trimmed = false;
    // Sides from every side texture coordinates hit exactly, not only powers of two:
    // less memory, but a panel drawn in slices may then land a texel apart (as the home
    // screens' panels did), so only atlases whose screens draw the same either way.
    bool tight = false;
};

struct ImagePlan {
    std::string path;  // e.g. "img/logo.png"
    int w = 0;
    int h = 0;
    DrawFn draw;
    // Rows stored as they are, unfiltered: for the full-screen pictures the
    // first frame waits on, which then decode in half the time.
    bool quickToDecode = false;
};

using PlistValue = std::variant<int, double, std::string>;

struct ParticlePlan {
    std::string path;  // e.g. "plist/bomb_fire.plist"
    std::vector<std::pair<std::string, PlistValue>> keys;
};

struct SoundPlan {
    std::string path;  // ".wav" or ".mp3" decides the encoding
    int channels = 1;
    std::function<std::vector<float>()> synth;  // interleaved samples at 44.1 kHz, -1..1
};

}  // namespace gen
