/*
 * Builds tank icons from the atlas and checks their parts and their scale. An icon is a body
 * sprite that may carry a cannon as its child, so scaling the body scales both. Expected sizes are
 * taken from the body itself, which keeps the tests independent of the artwork's dimensions.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/ui/Globals.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

class PlainIconTest : public ShellFixture {
  protected:
    // The atlas needs the renderer that the base SetUp creates, so it is loaded afterwards.
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("img/tanks.plist"));
    }
};

TEST_F(PlainIconTest, BodyCarriesItsCannonExceptTheHeavyTank) {
    engine::Ptr<engine::Sprite> light(Globals::getPlainIcon(1, 3, {0, 0}));
    ASSERT_TRUE(light);
    engine::Node* cannon = light->getChildByTag(Globals::kCannonTag);
    ASSERT_TRUE(cannon);
    engine::Size body = light->contentSize();
    EXPECT_EQ(cannon->position(), engine::Vec2(body.width / 2, body.height / 2));
    EXPECT_EQ(light->scale(), 1);
    EXPECT_EQ(light->parent(), nullptr);

    engine::Ptr<engine::Sprite> heavy(Globals::getPlainIcon(2, 3, {0, 0}));
    ASSERT_TRUE(heavy);
    EXPECT_EQ(heavy->childCount(), 0);
    // An unknown kind gives null, not an empty sprite.
    EXPECT_EQ(Globals::getPlainIcon(9, 1, {50, 50}), nullptr);
}

struct FitCase {
    const char* name;
    float widthFactor, heightFactor;  // the maximum, as fractions of the body
    float expectedScale;
};

TEST_F(PlainIconTest, ShrinksToFitTheMaximumOnly) {
    // An empty maximum means no fitting, so this yields the body's natural size.
    engine::Size body = engine::Ptr<engine::Sprite>(Globals::getPlainIcon(4, 1, {}))->contentSize();
    const FitCase cases[] = {
        {"fits", 2, 2, 1},
        {"exact", 1, 1, 1},
        {"too wide", 0.5f, 2, 0.5f},
        {"too tall", 2, 0.25f, 0.25f},
        {"both, width tighter", 0.4f, 0.8f, 0.4f},
        {"both, height tighter", 0.8f, 0.4f, 0.4f},
        {"zero height: no fitting", 0.5f, 0, 1},
    };
    for (const FitCase& c : cases) {
        // The tighter of the two factors wins: 0.8 and 0.4 give 0.4. Factors of 2 leave the scale
        // at 1, since icons are never enlarged.
        engine::Ptr<engine::Sprite> icon(Globals::getPlainIcon(
            4, 1, {body.width * c.widthFactor, body.height * c.heightFactor}));
        EXPECT_FLOAT_EQ(icon->scale(), c.expectedScale) << c.name;
        EXPECT_FLOAT_EQ(icon->scaleY(), c.expectedScale) << c.name;
        // The cannon shrinks with its body, not again on its own.
        EXPECT_EQ(icon->getChildByTag(Globals::kCannonTag)->scale(), 1) << c.name;
    }
}

}  // namespace
