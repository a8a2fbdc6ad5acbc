#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>

#include "engine/backend/Image.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// Counts its own end, so a test sees when (and whether) it was released.
struct Counted : Ref {
    explicit Counted(int* ends) : ends_(ends) {}
    ~Counted() override { ++*ends_; }
    int* ends_;
};

// Whatever one test loaded, observed, scheduled or left for release is gone
// for the next one, and the caches are the new context's.
TEST(EngineContext, ANewContextStartsEmptyAndTheOldOneLetsEverythingGo) {
    Director& director = Director::instance();
    director.startNewContext();
    NullRenderer renderer;
    TextureCache::instance().setRenderer(&renderer);
    Ptr<Texture> texture = renderer.createTexture(Image(4, 4, {255, 0, 0, 255}));
    TextureCache::instance().addTexture("red", texture.get());
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture.get(), {0, 0, 4, 4}),
                                                "red-frame");
    AnimationCache::instance().addAnimation(Animation::create(), "blink");
    int heard = 0, autoreleasedGone = 0;
    NotificationCenter::instance().addObserver(&heard, "ping", [&heard](Ref*) { ++heard; });
    director.runWithScene(Scene::create());
    director.tick(nullptr);
    (new Counted(&autoreleasedGone))->autorelease();
    NotificationCenter::instance().post("ping");
    ASSERT_EQ(heard, 1);

    director.startNewContext();

    EXPECT_EQ(&TextureCache::instance(), &director.context().textures());
    EXPECT_EQ(TextureCache::instance().renderer(), nullptr);
    EXPECT_EQ(TextureCache::instance().textureCount(), 0);
    EXPECT_EQ(texture->referenceCount(), 1);  // only this test holds it now
    EXPECT_EQ(SpriteFrameCache::instance().frameCount(), 0);
    EXPECT_EQ(AnimationCache::instance().animationCount(), 0);
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(autoreleasedGone, 1);
    NotificationCenter::instance().post("ping");
    EXPECT_EQ(heard, 1);
}

// What is autoreleased while no pool is current waits for the next pool made
// current, and goes when that one drains: nothing is lost or released twice.
TEST(EngineContext, APoolMadeCurrentTakesOverWhatWaited) {
    AutoreleasePool& context = Director::instance().context().autoreleasePool();
    AutoreleasePool::makeCurrent(nullptr);
    int gone = 0;
    Ref* early = (new Counted(&gone))->autorelease();
    {
        AutoreleasePool next;
        AutoreleasePool::makeCurrent(&next);
        EXPECT_TRUE(next.contains(early));
        EXPECT_FALSE(context.contains(early));
        next.drain();
        EXPECT_EQ(gone, 1);
        AutoreleasePool::makeCurrent(nullptr);
    }
    AutoreleasePool::makeCurrent(&context);
    EXPECT_EQ(&AutoreleasePool::instance(), &context);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(gone, 1);
}

}  // namespace
