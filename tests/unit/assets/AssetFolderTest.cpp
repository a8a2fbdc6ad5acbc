// Checks the generated asset folder against assets/manifest.txt: every atlas parses and
// holds every frame the game asks for inside its texture, every file exists, particle files
// carry the emitter keys, and sounds are well-formed WAV and MP3 of sensible length (music in
// stereo).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AssetFiles.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

const fs::path kAssets = TA_ASSET_DIR;

// The manifest is read once, on the first call, and then shared by the tests in this file. A read
// error is recorded against whichever test called first, and later callers get an empty Manifest
// without a second message. That is why the tests looping over its lists first assert that they
// are not empty: a loop over nothing would pass.
const Manifest& manifest() {
    static Manifest m = [] {
        std::string error;
        auto read = readManifest((kAssets / "manifest.txt").string(), error);
        if (!read) ADD_FAILURE() << error;
        return read.value_or(Manifest{});
    }();
    return m;
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

}  // namespace

TEST(AssetManifest, ExpandsRangesAndListsLeftToRight) {
    // The leftmost group varies fastest: both numbers come out with "a" before either comes out
    // with "b". The comparison is on the whole vector, so the order counts as well as the names.
    EXPECT_EQ(expandPattern("t_{1..2}_{a,b}.png"),
              (std::vector<std::string>{"t_1_a.png", "t_2_a.png", "t_1_b.png", "t_2_b.png"}));
    EXPECT_EQ(expandPattern("logo.png"), std::vector<std::string>{"logo.png"});
    // Ranges expand in full: every planet icon of the stage map.
    const auto& icons = manifest().atlases.at("img/mission_icons.plist");
    // The last number of a range is the one an off-by-one in the expansion would drop.
    EXPECT_NE(std::find(icons.begin(), icons.end(), "icon_planet_50.png"), icons.end());
}

TEST(AssetFolder, EveryAtlasHoldsEveryFrameInsideItsTexture) {
    ASSERT_FALSE(manifest().atlases.empty());
    for (const auto& [plist, names] : manifest().atlases) {
        SCOPED_TRACE(plist);
        std::string error;
        auto root = parsePlist(readFile((kAssets / plist).string()), error);
        // A failed ASSERT leaves the whole test, so atlases after an unreadable one are not looked
        // at. The EXPECT checks below record their failure and let the loop go on.
        ASSERT_TRUE(root) << error;
        const PlistNode* frames = root->get("frames");
        const PlistNode* meta = root->get("metadata");
        ASSERT_TRUE(frames && meta && frames->kind == PlistNode::Kind::Dict);
        ASSERT_TRUE(meta->get("format") && meta->get("format")->text == "2");
        const PlistNode* texName = meta->get("textureFileName");
        ASSERT_TRUE(texName && texName->kind == PlistNode::Kind::String);
        // The texture name is relative to the folder of the plist, not to the asset root: a name
        // found in img/tanks.plist is looked up in img/.
        std::string png =
            readFile((kAssets / fs::path(plist).parent_path() / texName->text).string());
        int tw = 0, th = 0;
        ASSERT_TRUE(pngSize(png, tw, th)) << texName->text << " is not a PNG";
        // The size in the metadata must equal the one in the PNG header, because the frame bounds
        // below are checked against tw and th.
        EXPECT_EQ(parseBraces(meta->get("size")->text), (std::vector<int>{tw, th}));

        // Names are gathered first so that one failure lists all the absent frames of the atlas.
        std::vector<std::string> missing;
        for (const std::string& name : names)
            if (!frames->get(name)) missing.push_back(name);
        EXPECT_TRUE(missing.empty()) << "missing frames: " << join(missing);

        // This goes over what the atlas holds, not what the manifest names, so a frame nobody asks
        // for must be well-formed too.
        for (const auto& [name, f] : frames->dict) {
            SCOPED_TRACE(name);
            const PlistNode* rect = f->get("frame");
            ASSERT_TRUE(rect && f->get("offset") && f->get("rotated") && f->get("sourceSize"));
            std::vector<int> r = parseBraces(rect->text);
            ASSERT_EQ(r.size(), 4u);
            // The rectangle is x, y, width, height. Ending exactly on the texture's edge is
            // allowed: x 96 with width 32 fits a texture 128 wide, x 97 does not. An empty
            // rectangle fails.
            EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= tw &&
                        r[1] + r[3] <= th);
            // A trimmed frame's stored part lies inside its whole frame.
            std::vector<int> source = parseBraces(f->get("sourceSize")->text);
            std::vector<int> offset = parseBraces(f->get("offset")->text);
            ASSERT_EQ(source.size(), 2u);
            ASSERT_EQ(offset.size(), 2u);
            // The offset runs from the centre of the whole frame to the centre of the stored part,
            // so it may be at most half of what was trimmed. With a source 100 wide and 60 stored,
            // 40 are spare: offset 20 gives 40 and passes, 21 gives 42 and fails. Doubling the
            // offset avoids halving an odd spare. A stored part larger than its source makes the
            // right side negative and fails as well.
            EXPECT_TRUE(std::abs(2 * offset[0]) <= source[0] - r[2] &&
                        std::abs(2 * offset[1]) <= source[1] - r[3]);
            EXPECT_EQ(f->get("rotated")->kind, PlistNode::Kind::Bool);
        }
    }
}

TEST(AssetFolder, EveryNamedFileExistsAndImagesArePng) {
    std::vector<std::string> missing, broken;
    for (const std::string& file : manifest().files) {
        fs::path p = kAssets / file;
        // The order matters: file_size throws for a path that does not exist, so is_regular_file
        // has to rule that out first. A file of zero bytes counts as missing.
        if (!fs::is_regular_file(p) || fs::file_size(p) == 0) {
            missing.push_back(file);
            continue;
        }
        int w = 0, h = 0;
        // The extension is tested first, so other files are not read here; for them, existing with
        // some content is enough.
        if (p.extension() == ".png" && (!pngSize(readFile(p.string()), w, h) || w <= 0 || h <= 0))
            broken.push_back(file);
    }
    EXPECT_TRUE(missing.empty()) << "missing: " << join(missing);
    EXPECT_TRUE(broken.empty()) << "not PNG: " << join(broken);
    // Maps are repeated upward to cover the field, so they must be a full design width.
    for (int n = 1; n <= 6; ++n) {
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(
            readFile((kAssets / ("img/map/map_00" + std::to_string(n) + ".png")).string()), w, h));
        EXPECT_GE(w, 640);
        // Multiplying keeps the check in whole numbers. The smallest height that passes is 884 (4
        // * 884 = 3536), since 883 gives 3532.
        EXPECT_GE(h * 4, 3533) << "four copies must cover a tall battlefield";
    }
}

TEST(AssetFolder, ParticleFilesCarryEmitterKeysAndTheirTexture) {
    static const char* numeric[] = {"emitterType",
                                    "maxParticles",
                                    "duration",
                                    "particleLifespan",
                                    "angle",
                                    "speed",
                                    "startColorRed",
                                    "startColorAlpha",
                                    "finishColorAlpha",
                                    "startParticleSize",
                                    "finishParticleSize",
                                    "blendFuncSource",
                                    "blendFuncDestination",
                                    "maxRadius",
                                    "rotatePerSecond",
                                    "gravityy"};
    ASSERT_FALSE(manifest().particles.empty());
    for (const std::string& file : manifest().particles) {
        SCOPED_TRACE(file);
        std::string error;
        auto root = parsePlist(readFile((kAssets / file).string()), error);
        ASSERT_TRUE(root) << error;
        ASSERT_EQ(root->kind, PlistNode::Kind::Dict);
        for (const char* key : numeric) {
            const PlistNode* v = root->get(key);
            // EXPECT rather than ASSERT, so one run names all the absent or non-numeric keys of a
            // file.
            EXPECT_TRUE(v && v->isNumber()) << key;
        }
        const PlistNode* tex = root->get("textureFileName");
        ASSERT_TRUE(tex && tex->kind == PlistNode::Kind::String);
        int w = 0, h = 0;
        EXPECT_TRUE(
            pngSize(readFile((kAssets / fs::path(file).parent_path() / tex->text).string()), w, h))
            << tex->text;
    }
}

TEST(AssetFolder, SoundsAreWellFormedAndMusicLoopsAreStereoAndRunTwoToFourMinutes) {
    struct Case {
        const std::vector<std::string>* files;
        double minSeconds, maxSeconds;
        int minChannels;
    };
    // One loop serves both kinds, with limits in seconds. The pointers stay valid because they
    // point into the static manifest. The channel minimum is applied only in the MP3 branch below;
    // for effects it is 1, so mono passes.
    const Case cases[] = {{&manifest().sounds, 0.03, 5.0, 1}, {&manifest().music, 120.0, 240.0, 2}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.files->empty());
        for (const std::string& file : *c.files) {
            SCOPED_TRACE(file);
            std::string bytes = readFile((kAssets / file).string()), error;
            double seconds = 0;
            if (fs::path(file).extension() == ".wav") {
                WavInfo w;
                ASSERT_TRUE(readWav(bytes, w, error)) << error;
                EXPECT_EQ(w.rate, 44100);
                EXPECT_EQ(w.bits, 16);
                seconds = w.seconds;
            } else {
                // Anything that is not .wav has to be .mp3, so a file of another type fails here
                // instead of going unmeasured.
                ASSERT_EQ(fs::path(file).extension(), ".mp3");
                Mp3Info m;
                ASSERT_TRUE(walkMp3(bytes, m, error)) << error;
                EXPECT_EQ(m.rate, 44100);
                EXPECT_GE(m.channels, c.minChannels);
                seconds = m.seconds;
            }
            // Both limits are inclusive: a loop of exactly 120 or 240 seconds passes.
            EXPECT_GE(seconds, c.minSeconds);
            EXPECT_LE(seconds, c.maxSeconds);
        }
    }
}
