// The digit face the game ships reads as written: every character of a number
// is its own mark (a decimal point that takes no room would make "1.00" read
// "100"), and a "1" is as solid a mark as the other digits, not a thin stroke
// that reads as a gap.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Label.h"

namespace {

struct InkRun {
    int from, to;  // ink columns [from, to)
};

// The runs of inked columns of one rendered line, left to right.
std::vector<InkRun> inkRuns(const engine::Image& line) {
    std::vector<InkRun> runs;
    bool inRun = false;
    for (int x = 0; x < line.width; ++x) {
        bool ink = false;
        for (int y = 0; y < line.height && !ink; ++y) ink = line.pixel(x, y).a > 64;
        if (ink && !inRun) runs.push_back({x, x});
        if (ink) runs.back().to = x + 1;
        inRun = ink;
    }
    return runs;
}

TEST(DigitFaceTest, EveryCharacterOfANumberIsItsOwnSolidMark) {
    engine::AssetPaths::setRoot(TA_ASSET_DIR);
    auto renderer = engine::OffscreenRenderer::create(64, 64);
    ASSERT_TRUE(renderer);
    const engine::FontFace face = engine::Label::faceFor("font/DS-Digital.ttf", 26);
    for (const std::string text : {"1.00", "130.0", "212/1000", "0.5"}) {
        SCOPED_TRACE(text);
        engine::Image line;
        ASSERT_TRUE(renderer->rasterizeText(face, text, line));
        const std::vector<InkRun> runs = inkRuns(line);
        ASSERT_EQ(runs.size(), text.size());
        int widest = 0;
        for (const InkRun& r : runs) widest = std::max(widest, r.to - r.from);
        for (size_t i = 0; i < text.size(); ++i) {
            const int width = runs[i].to - runs[i].from;
            if (text[i] == '1') {
                EXPECT_GE(width * 2, widest) << "a thin 1";
            }
            if (text[i] == '.') {
                EXPECT_GE(width * 6, widest) << "a point too small to see";
            }
        }
    }
    engine::AssetPaths::setRoot("assets");
}

}  // namespace
