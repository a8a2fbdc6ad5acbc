// Pictures that must fit where the game puts them: ground pictures stacked upward meet
// without a seam, and the tip frame's corners let the screen show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "AssetFiles.h"
#include "AssetPixels.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

const fs::path kAssets = TA_ASSET_DIR;

// How unlike two rows are where they differ most: the largest mean colour difference over
// 16-pixel stretches, so a road cut square shows even on a busy ground.
double rowDifference(const Pixels& p, int a, int b) {
    a = (a + p.h) % p.h;
    b = (b + p.h) % p.h;
    double worst = 0;
    for (int x0 = 0; x0 < p.w; x0 += 16) {
        double sum = 0;
        int n = 0;
        for (int x = x0; x < std::min(p.w, x0 + 16); ++x, ++n) {
            uint32_t u = p.at(x, a), v = p.at(x, b);
            for (int shift : {0, 8, 16})
                sum += std::abs(int((u >> shift) & 255) - int((v >> shift) & 255));
        }
        worst = std::max(worst, sum / (3.0 * n));
    }
    return worst;
}

}  // namespace

// Stacked upward, a ground picture's top row sits on its bottom row. That seam must look
// like the rows beside it: no more unlike than any neighbouring pair within four rows of it.
TEST(ArtFit, EveryGroundPictureTilesVertically) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("map " + std::to_string(n));
        Pixels p = loadPng(kAssets / ("img/map/map_00" + std::to_string(n) + ".png"));
        ASSERT_GT(p.h, 16);
        double neighbours = 0;
        for (int k = 1; k <= 4; ++k) {
            neighbours = std::max(neighbours, rowDifference(p, p.h - 1 - k, p.h - k));
            neighbours = std::max(neighbours, rowDifference(p, k - 1, k));
        }
        EXPECT_LE(rowDifference(p, p.h - 1, 0), neighbours);
    }
}

TEST(ArtFit, TipFrameCornersAreTransparent) {
    std::string error;
    auto root = parsePlist(readFile((kAssets / "img/allBt.plist").string()), error);
    ASSERT_TRUE(root) << error;
    const PlistNode* frame =
        root->get("frames") ? root->get("frames")->get("icon_tipBox.png") : nullptr;
    ASSERT_TRUE(frame);
    std::vector<int> r = parseBraces(frame->get("frame")->text);
    ASSERT_EQ(r.size(), 4u);
    Pixels atlas = loadPng(kAssets / "img" / root->get("metadata")->get("textureFileName")->text);
    ASSERT_GT(atlas.w, 0);
    // The 4 x 4 pixels at each outer corner lie outside the rounded frame.
    for (int cx : {0, r[2] - 4})
        for (int cy : {0, r[3] - 4})
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    EXPECT_EQ(atlas.at(r[0] + cx + dx, r[1] + cy + dy) >> 24, 0u)
                        << "corner pixel " << cx + dx << "," << cy + dy;
}
