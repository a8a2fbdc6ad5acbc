/*
 * Gives each test a fresh director context and renderer, then carries pixels from a scene to an
 * assertion: drawScene ticks the director once and copies the picture into frame_, which at and
 * atPixel read. Both see the last picture copied, so draw before checking. Textures belong to the
 * renderer that was current when they were made.
 */
#pragma once
// Shared set-up of the drawing tests: a software renderer on an offscreen
// surface, the director sized to it, and helpers that make solid textures,
// draw a scene once and read single pixels back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace media_test {

using namespace engine;

class MediaTest : public ::testing::Test {
  protected:
    void SetUp() override { useFrame({640, 960}, {640, 960}); }

    void TearDown() override {
        Director::instance().startNewContext();
        renderer_.reset();
        if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_);
    }

    void useFrame(Size frame, Size design) {
        // The old context is dropped first, while the renderer it drew with still exists.
        Director::instance().startNewContext();
        renderer_ = OffscreenRenderer::create(static_cast<int>(frame.width),
                                              static_cast<int>(frame.height));
        ASSERT_TRUE(renderer_);
        TextureCache::instance().setRenderer(renderer_.get());
        Director::instance().setFrameSize(frame);
        Director::instance().setDesignSize(design);
    }

    Texture* solidTexture(int w, int h, Color4B color) {
        // The fixture keeps the owning pointer, so the raw one returned stays valid until
        // textures_ is cleared.
        textures_.push_back(renderer_->createTexture(Image(w, h, color)));
        return textures_.back().get();
    }

    // Runs one frame of `scene` and keeps its pixels.
    void drawScene(Scene* scene) {
        Director::instance().runWithScene(scene);
        Director::instance().tick(renderer_.get());
        ASSERT_TRUE(renderer_->readPixels(frame_));
    }

    // The pixel under a design point.
    Color4B at(float x, float y) const {
        Vec2 p = Director::instance().designToPixel({x, y});
        int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        // A point that falls outside the picture reads as transparent black; atPixel makes no such
        // check.
        if (!frame_.contains(px, py)) return {0, 0, 0, 0};
        return frame_.pixel(px, py);
    }
    Color4B atPixel(int x, int y) const { return frame_.pixel(x, y); }

    std::string tempDir() {
        if (tempDir_.empty()) {
            // Made on first use; the process id and test name keep tests running side by side out
            // of each other's folder.
            tempDir_ = std::filesystem::temp_directory_path() /
                       ("ta_media_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(tempDir_);
        }
        return tempDir_.string();
    }

    std::unique_ptr<OffscreenRenderer> renderer_;
    std::vector<Ptr<Texture>> textures_;
    Image frame_;
    std::filesystem::path tempDir_;
};

// Alpha is not compared. With the default tolerance, 100 matches 103 but not 104.
inline bool near(Color4B a, Color4B b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace media_test

namespace engine {
// Lives in the namespace of Color4B so that gtest finds it by argument lookup when an assertion
// fails.
inline std::ostream& operator<<(std::ostream& os, Color4B c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
