#pragma once
// Shared set-up of the widget tests: a running scene on a 640 x 960 software
// renderer, solid-colour sprite frames registered by name, and one finger
// driven through the director's touch dispatcher.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace widget_test {

using namespace engine;

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().startNewContext();
        renderer_ = OffscreenRenderer::create(640, 960);
        ASSERT_TRUE(renderer_);
        TextureCache::instance().setRenderer(renderer_.get());
        Director::instance().setFrameSize({640, 960});
        Director::instance().setDesignSize({640, 960});
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_.get());
        tick();
    }

    void TearDown() override {
        scene_.reset();
        Director::instance().startNewContext();
        renderer_.reset();
        if (!assetRoot_.empty()) {
            AssetPaths::setRoot("assets");
            std::filesystem::remove_all(assetRoot_);
        }
    }

    // An asset root holding the bundled text face, for tests that draw labels.
    void useFonts() {
        namespace fs = std::filesystem;
        assetRoot_ = fs::temp_directory_path() /
                     ("ta_widgets_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(assetRoot_ / "fonts");
        fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                      assetRoot_ / "fonts/wqy-microhei.ttc", fs::copy_options::overwrite_existing);
        AssetPaths::setRoot(assetRoot_.string());
    }

    // A fresh engine and scene, for one case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    // A w x h frame of one colour, registered under `name`.
    SpriteFrame* addFrame(const std::string& name, int w, int h, Color4B color) {
        Ptr<Texture> texture = renderer_->createTexture(Image(w, h, color));
        SpriteFrame* frame = SpriteFrame::create(texture.get(), Rect(0, 0, w, h));
        SpriteFrameCache::instance().addSpriteFrame(frame, name);
        return frame;
    }

    // Runs frames and keeps the last one's pixels.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::instance().tick(renderer_.get());
        ASSERT_TRUE(renderer_->readPixels(frame_));
    }

    TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }
    void down(float x, float y) { touches().touchDown(1, {x, y}); }
    void move(float x, float y) { touches().touchMove(1, {x, y}); }
    void up(float x, float y) { touches().touchUp(1, {x, y}); }
    void cancel() { touches().touchCancel(1); }
    // Down at the first point, through the others, up at the last.
    void gesture(const std::vector<Vec2>& path) {
        down(path.front().x, path.front().y);
        for (size_t i = 1; i < path.size(); ++i) move(path[i].x, path[i].y);
        up(path.back().x, path.back().y);
    }

    // The last frame's pixel under a design point.
    Color4B pixelAt(float x, float y) const {
        Vec2 p = Director::instance().designToPixel({x, y});
        return frame_.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<OffscreenRenderer> renderer_;
    Ptr<Scene> scene_;
    std::filesystem::path assetRoot_;
    Image frame_;
};

inline bool near(Color4B a, Color4B b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace widget_test

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Color4B c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
