// Every label of the screens a player reads most (the result panel, the home
// screen with its stats and energy gauge, the options window and the support
// panel) keeps its ink inside its own box and on the plate it sits on, in
// both languages and at both screen heights. Each screen is also saved as a
// PNG under shots/ in the build folder for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/MessageBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/LineBreaker.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/BattleLayer.h"
#include "game/screens/battle/HomeBar.h"
#include "game/screens/battle/MiniMap.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/battle/Tutorial.h"
#include "game/screens/battle/VolumeSlider.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/screens/home/UpgradeLayer.h"
#include "game/screens/home/UpgradeTip.h"
#include "game/shell/EnergyManager.h"
#include "game/ui/AboutLayer.h"
#include "game/ui/Button.h"
#include "game/ui/HelpLayer.h"
#include "game/ui/PopWindow.h"
#include "game/ui/Texts.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Where the glyphs of a label land, in its own space (y up), as the label lays
// them out but before its box clips them. Empty when nothing is inked.
Rect inkOf(const engine::Label& label) {
    engine::Renderer* r = engine::TextureCache::instance().renderer();
    const engine::FontFace face = engine::Label::faceFor(label.fontName(), label.fontSize());
    const int boxW = static_cast<int>(std::ceil(label.dimensions().width));
    // Lines are broken with the renderer's own text measure for the label's face, so wraps fall
    // where they do on screen.
    const auto lines = engine::LineBreaker::lines(
        label.string(), boxW, [&](std::string_view s) { return r->textWidth(face, s); });
    const int lineHeight = r->lineHeight(face);
    const float w = label.contentSize().width, h = label.contentSize().height;
    int textW = 0;
    for (const auto& line : lines) textW = std::max(textW, r->textWidth(face, line));
    const float textH = float(lineHeight) * float(lines.size());
    // The alignment values index this table as the share of free space put before the text. With a
    // width of 100 and a 40 wide line, x is 0, 30 or 60. The enums must therefore keep the order
    // start, centre, end.
    static constexpr float kShare[] = {0.0f, 0.5f, 1.0f};
    // top counts downward from the upper edge and goes negative when the text is taller than its
    // box. Centred text 50 high in a box of 30 starts at -10, so it sticks out at both ends and is
    // caught.
    float top = (h - textH) * kShare[static_cast<int>(label.verticalAlignment())];
    // The bounds start inside out, so the first inked pixel sets them. If no pixel is found, maxX
    // stays below minX and the empty rect is returned.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& line : lines) {
        engine::Image glyphs;
        // An empty line has nothing to rasterize but still moves top down by one line height
        // below.
        if (!line.empty() && r->rasterizeText(face, line, glyphs)) {
            const float x = (w - float(glyphs.width)) * kShare[static_cast<int>(label.alignment())];
            for (int row = 0; row < glyphs.height; ++row) {
                for (int col = 0; col < glyphs.width; ++col) {
                    if (glyphs.pixel(col, row).a < 96) continue;  // faint antialiasing
                    minX = std::min(minX, x + float(col));
                    // A pixel covers a full unit, so its right edge is col + 1.
                    maxX = std::max(maxX, x + float(col) + 1);
                    const float fromTop = top + float(row);
                    // Image rows count downward while the label's space has y up. With h at 30, a
                    // row 4 from the top covers 25 to 26.
                    minY = std::min(minY, h - fromTop - 1);
                    maxY = std::max(maxY, h - fromTop);
                }
            }
        }
        top += float(lineHeight);
    }
    if (maxX < minX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

// The transform brings in the positions and scales of the ancestors, so rects of nodes with
// different parents can be compared.
Rect worldRect(const engine::Node& node, const Rect& local) {
    return node.nodeToWorldTransform().applyToRect(local);
}

// The local box runs from 0,0 to the content size whatever the anchor point is.
Rect boxOf(const engine::Node& node) {
    return worldRect(node, {0, 0, node.contentSize().width, node.contentSize().height});
}

// slack lets the inner rect stick out by that much on each side. With a slack of 1, an inner left
// edge at -0.8 still fits an outer edge at 0.
bool inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// One hidden or fully transparent ancestor is enough to hide the node, so the walk goes up to the
// root.
bool shown(const engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible() || node->displayedOpacity() == 0) return false;
    return true;
}

// A picture a label can sit on: a sprite, a nine-slice box or a button.
bool isPlate(const engine::Node* node) {
    // A node without area cannot carry a label, and an area of 0 would upset the search for the
    // smallest plate in plateOf.
    if (node->contentSize().width <= 0 || node->contentSize().height <= 0) return false;
    return dynamic_cast<const engine::Sprite*>(node) ||
           dynamic_cast<const engine::NineSliceSprite*>(node) ||
           dynamic_cast<const engine::MenuItem*>(node);
}

float area(const Rect& r) {
    return r.size.width * r.size.height;
}

// The result also covers a gap between the two rects.
Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// What a label sits on: the smallest plate beside it that holds its anchor
// (the two halves of a mirrored plate, meeting under the anchor, count as
// one), else the nearest plate among its ancestors that holds its anchor,
// else the screen itself.
std::optional<Rect> plateOf(const engine::Label& label) {
    // The anchor point in world space decides which plate a label belongs to, so text that runs
    // far over the edge is still matched to its own plate.
    const Vec2 at = label.convertToWorldSpaceAR({0, 0});
    std::vector<Rect> beside;
    if (const engine::Node* parent = label.parent()) {
        for (const auto& sibling : parent->children()) {
            const engine::Node* s = sibling.get();
            // Hidden siblings are left out, since a plate that is not drawn cannot carry the text.
            if (s != &label && isPlate(s) && shown(s) && boxOf(*s).contains(at))
                beside.push_back(boxOf(*s));
        }
    }
    if (!beside.empty()) {
        float smallest = area(beside.front());
        for (const Rect& r : beside) smallest = std::min(smallest, area(r));
        std::optional<Rect> plate;
        for (const Rect& r : beside) {
            // Plates within 1% of the smallest area count as halves of one plate: if the smallest
            // is 1000, those up to 1010 are joined. Larger ones, such as a panel behind a button,
            // are ignored.
            if (area(r) > smallest * 1.01f) continue;
            plate = plate ? united(*plate, r) : r;
        }
        return plate;
    }
    for (const engine::Node* up = label.parent(); up; up = up->parent()) {
        // The first match going up is the nearest. Visibility need not be tested here, because
        // misfits passes in labels whose ancestors are shown.
        if (isPlate(up) && boxOf(*up).contains(at)) return boxOf(*up);
    }
    return std::nullopt;
}

std::string describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.minX() << "," << r.minY() << ")-(" << r.maxX() << "," << r.maxY() << ")";
    return s.str();
}

// Every shown label under `root` whose ink leaves its box or its plate.
std::vector<std::string> misfits(const engine::Node& root, const Rect& screen) {
    std::vector<std::string> found;
    // The walk uses its own stack instead of recursion. Children are pushed before the label test,
    // so nodes placed under a label are visited too.
    std::vector<const engine::Node*> stack{&root};
    while (!stack.empty()) {
        const engine::Node* node = stack.back();
        stack.pop_back();
        for (const auto& child : node->children()) stack.push_back(child.get());
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || label->string().empty() || !shown(label)) continue;
        const Rect ink = inkOf(*label);
        // A text of blanks leaves no ink and has nothing to check.
        if (ink.size.width <= 0) continue;
        const std::string name = "\"" + label->string() + "\"";
        // A label without both dimensions set has no fixed box to be cut by, so it is tested
        // against its plate alone.
        const bool boxed = label->dimensions().width > 0 && label->dimensions().height > 0;
        if (boxed &&
            !inside(ink, {0, 0, label->contentSize().width, label->contentSize().height}, 1.0f))
            found.push_back(name + " is cut by its box: ink " + describe(ink));
        const Rect drawn = worldRect(*label, ink);
        // The box test above has already run, so text cut by its box is reported even on a panel
        // out of view. The plate test is for text that reaches the screen.
        if (!drawn.intersects(screen)) continue;  // on a panel slid out of view
        const std::optional<Rect> plate = plateOf(*label);
        const Rect under = plate ? *plate : screen;
        // A label can fail both tests and then gives two messages, one in its own space and this
        // one in world space.
        if (!inside(drawn, under, 1.0f))
            found.push_back(name + " leaves its " + (plate ? "plate " : "screen ") +
                            describe(under) + ": ink " + describe(drawn));
    }
    return found;
}

// Every shown control whose touch area is smaller than a finger (44 x 44
// design points): menu items and the game's buttons.
std::vector<std::string> smallTargets(const engine::Node& root) {
    std::vector<std::string> found;
    std::vector<const engine::Node*> stack{&root};
    while (!stack.empty()) {
        const engine::Node* node = stack.back();
        stack.pop_back();
        for (const auto& child : node->children()) stack.push_back(child.get());
        if (!shown(node)) continue;
        Rect hit;
        if (const auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
            if (!item->isEnabled()) continue;
            hit = item->hitRect();
        } else if (const auto* button = dynamic_cast<const Button*>(node)) {
            hit = button->hitRect();
        } else {
            continue;
        }
        if (hit.size.width < 44 - 0.01f || hit.size.height < 44 - 0.01f)
            found.push_back("a control at " + describe(hit) + " is smaller than 44 x 44");
    }
    return found;
}

// Searches depth first, the root included, and returns the first match or null.
template <class T>
const T* findNode(const engine::Node& root) {
    if (const auto* found = dynamic_cast<const T*>(&root)) return found;
    for (const auto& child : root.children())
        if (const T* found = findNode<T>(*child)) return found;
    return nullptr;
}

// The text must match in full, so callers take it from Texts::get under the language the screen
// was built with.
const engine::Label* findLabel(const engine::Node& root, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&root);
        label && label->string() == text)
        return label;
    for (const auto& child : root.children())
        if (const engine::Label* found = findLabel(*child, text)) return found;
    return nullptr;
}

// Unlike findNode, this goes on after a match and appends to found, so the caller passes in an
// empty list for a fresh search.
template <class T>
void findAll(const engine::Node& root, std::vector<const T*>& found) {
    if (const auto* node = dynamic_cast<const T*>(&root)) found.push_back(node);
    for (const auto& child : root.children()) findAll(*child, found);
}

struct Frame {
    int width, height;
    float designHeight;
};
// Two phones upright and a desktop window lying down (the short design area, letterboxed).
constexpr Frame kFrames[] = {{640, 960, 960}, {1080, 1920, 1136}, {1280, 720, 960}};

// saved is the value stored under KEY_LANGUAGE; name goes into picture names and messages.
struct Language {
    const char* saved;
    const char* name;
};
constexpr Language kLanguages[] = {{"0", "en"}, {"1", "zh"}};

class LabelFitTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        Util::setHost(&host_);
        // The empty presenter swallows message boxes, so no real dialog can hold up the run.
        engine::MessageBox::setPresenter([](const std::string&, const std::string&) {});
        // The energy manager is shared by the whole process, so a restore begun by an earlier test
        // is cancelled here, and one begun by this test in TearDown.
        EnergyManager::getInstance()->cancelRestore();
    }
    void TearDown() override {
        EnergyManager::getInstance()->cancelRestore();
        engine::MessageBox::setPresenter({});
        // host_ dies with the fixture, so the pointer held by Util has to be cleared first.
        Util::setHost(nullptr);
        BattleScreenTest::TearDown();
    }

    // Call this before the screen is built, since the layout and the texts depend on the sizes and
    // language set here.
    void useFrame(const Frame& frame, const Language& language) {
        useWindow(frame.width, frame.height);
        engine::Director::instance().setDesignSize({640, frame.designHeight});
        Data::SAVE(KEY_LANGUAGE, language.saved);
    }

    // The running scene saved as shots/<screen>_<lang>_<height>.png, then
    // checked label by label.
    void check(const std::string& screen, const Frame& frame, const Language& language) {
        tick(1, true);
        std::filesystem::create_directories("shots");
        const std::string file =
            screen + "_" + language.name + "_" + std::to_string(frame.height) + ".png";
        EXPECT_TRUE(renderer_->savePng("shots/" + file));
        SCOPED_TRACE(file);
        engine::Scene* scene = engine::Director::instance().runningScene();
        ASSERT_TRUE(scene);
        for (const std::string& misfit : misfits(*scene, {0, 0, 640, frame.designHeight}))
            ADD_FAILURE() << misfit;
        for (const std::string& small : smallTargets(*scene)) ADD_FAILURE() << small;
    }

    // A battle as the battle scene shows it once its title has gone: the
    // minimap, the top bar and the support button under the stage name.
    void startWithHud(int mission) {
        Data::SAVE(KEY_MISSION, std::to_string(mission));
        start(mission, 0);
        MiniMap* miniMap = MiniMap::layer(ai_, map_);
        scene_->addChild(miniMap, 0, MiniMap::kTag);
        screen_.addHud();
        tick();
        screen_.bar->setAidButton(miniMap->centerBottomInWorld(),
                                  miniMap->stageNameBox()->contentSize().height);
        tick(60);
    }

    // `prepare` changes the save once the game's data is set up.
    void openHome(bool stageSelect = false, const std::function<void()>& prepare = {}) {
        MainMenuScene::initializeGameData();
        if (prepare) prepare();
        Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
        Data::SAVE(KEY_OPEN_STAGE_SELECT, stageSelect ? "1" : "0");
        Data::SAVE(KEY_MISSION_DONE, "4");
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
        Data::SAVE(KEY_ENERGY, "100");
        engine::Director::instance().runWithScene(SpaceStationScene::scene());
        tick(40);
    }

    // Whether `cover` lies on any of a label's ink: the pixels under the ink
    // change when `cover` is hidden. Both pictures are drawn from one moment.
    bool hidesInk(engine::Node& cover, const engine::Label& label, const Frame& frame) {
        return hides(cover, worldRect(label, inkOf(label)), frame);
    }
    bool hides(engine::Node& cover, const Rect& ink, const Frame& frame) {
        engine::Image with, without;
        engine::Director::instance().draw(renderer_.get());
        EXPECT_TRUE(renderer_->readPixels(with));
        const bool wasVisible = cover.isVisible();
        cover.setVisible(false);
        engine::Director::instance().draw(renderer_.get());
        EXPECT_TRUE(renderer_->readPixels(without));
        cover.setVisible(wasVisible);
        // The design area stands centred in the window, scaled to fit.
        const float scale =
            std::min(float(frame.width) / 640, float(frame.height) / frame.designHeight);
        const float left = (float(frame.width) - 640 * scale) / 2;
        const float bottom = (float(frame.height) - frame.designHeight * scale) / 2;
        const int x0 = std::max(0, int(std::floor(left + ink.minX() * scale)));
        const int x1 = std::min(frame.width, int(std::ceil(left + ink.maxX() * scale)));
        const int y0 =
            std::max(0, int(std::floor(float(frame.height) - bottom - ink.maxY() * scale)));
        const int y1 = std::min(frame.height,
                                int(std::ceil(float(frame.height) - bottom - ink.minY() * scale)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color4B a = with.pixel(x, y), b = without.pixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24)
                    return true;
            }
        return false;
    }

    // What a player reads on the bar's counters: the gold and gem icons, and the
    // ink of the gold, capacity and gem counts.
    std::vector<std::pair<std::string, Rect>> counters(const PlayerBagLayer& bar) const {
        std::vector<std::pair<std::string, Rect>> found;
        for (int tag : {PlayerBagLayer::kGoldIconTag, PlayerBagLayer::kGemIconTag})
            if (const engine::Node* icon = bar.getChildByTag(tag))
                found.emplace_back("icon " + std::to_string(tag), boxOf(*icon));
        for (const engine::Label* count : {bar.goldLabel(), bar.maxLabel(), bar.gemLabel()})
            found.emplace_back("\"" + count->string() + "\"", worldRect(*count, inkOf(*count)));
        return found;
    }

    // Util holds this object's address from SetUp to TearDown, so it is a member and not a local.
    shell_test::FakeHost host_;
};

// Where a tip's arrow points: its tip, half its length ahead of its centre.
Vec2 arrowPoint(const Tutorial& tip) {
    const engine::Sprite& arrow = *tip.arrow();
    const float turn = arrow.rotation() * 3.14159265f / 180;
    const float half = arrow.contentSize().height / 2;
    return tip.convertToWorldSpace(arrow.position() +
                                   Vec2{-std::sin(turn), -std::cos(turn)} * half);
}

float distance(Vec2 p, const Rect& r) {
    const float dx = std::max({r.minX() - p.x, 0.0f, p.x - r.maxX()});
    const float dy = std::max({r.minY() - p.y, 0.0f, p.y - r.maxY()});
    return std::hypot(dx, dy);
}

// The new-tank tip at home: its arrow reaches the slot's frame without lying on
// a counter, and its text leaves every row of the tank panel readable.
TEST_F(LabelFitTest, TheNewTankTipLeavesTheCountersAndTheTankStatsReadable) {
    for (const Frame& frame : kFrames)
        for (int kind : {2, 4}) {
            SCOPED_TRACE(std::to_string(frame.height) + ", tank " + std::to_string(kind));
            useFrame(frame, kLanguages[0]);
            openHome(false, [kind] {
                for (int k = 2; k <= kind; ++k) {
                    Data::SET_HAVE_PLAIN(k, true);
                    Data::SET_PLAIN_IS_NEW(k, k == kind);
                }
                Data::SET_HAVE_TUTORIAL(3, true);
            });
            tick(1, true);
            auto* bar = dynamic_cast<HomeBar*>(
                engine::Director::instance().runningScene()->getChildByTag(PlayerBagLayer::kTag));
            ASSERT_TRUE(bar && bar->upgradePanel());
            auto* tip = dynamic_cast<Tutorial*>(bar->getChildByTag(PlayerBagLayer::kTipTag));
            ASSERT_TRUE(tip && tip->arrow() && tip->textBox());
            EXPECT_LE(distance(arrowPoint(*tip), boxOf(*tip->frame())), 12.0f);
            for (const auto& [name, ink] : counters(*bar))
                EXPECT_FALSE(hides(*tip, ink, frame)) << name;
            const Rect panel =
                worldRect(*bar->upgradePanel()->node(), bar->upgradePanel()->tankPanelBox());
            std::vector<const engine::Label*> labels;
            findAll(*bar->upgradePanel()->node(), labels);
            int rows = 0;
            for (const engine::Label* label : labels) {
                if (!shown(label) || label->string().empty() ||
                    !panel.contains(label->convertToWorldSpaceAR({0, 0})))
                    continue;
                ++rows;
                EXPECT_FALSE(hidesInk(*tip->textBox(), *label, frame))
                    << "\"" << label->string() << "\"";
            }
            EXPECT_GT(rows, 6);
        }
}

// The tips over the bar's slots in a battle (the first battle's build tips and
// the weapon tour) keep their arrows off the counters.
TEST_F(LabelFitTest, TipsOverTheBarsSlotsLeaveItsCountersReadable) {
    for (const Frame& frame : kFrames) {
        SCOPED_TRACE(frame.height);
        useFrame(frame, kLanguages[0]);
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
        start(1);
        tick(1, true);
        const auto arrowsClear = [&](const char* step) {
            auto* tip = dynamic_cast<Tutorial*>(scene_->getChildByTag(Background::kTipTag));
            if (!tip) tip = dynamic_cast<Tutorial*>(bar_->getChildByTag(PlayerBagLayer::kTipTag));
            ASSERT_TRUE(tip && tip->arrow()) << step;
            EXPECT_LE(distance(arrowPoint(*tip), boxOf(*tip->frame())), 12.0f) << step;
            for (const auto& [name, ink] : counters(*bar_))
                EXPECT_FALSE(hides(*tip->arrow(), ink, frame)) << step << ": " << name;
        };
        map_->tutorial3_2();
        arrowsClear("build");
        scene_->removeChildByTag(Background::kTipTag);
        bar_->tutorial_bomb_1(nullptr);
        arrowsClear("super bomb");
        bar_->tutorial_bomb_2(nullptr);
        arrowsClear("laser");
        bar_->tutorial_bomb_3(nullptr);
        arrowsClear("vortex");
    }
}

TEST_F(LabelFitTest, ResultPanelAfterAFirstClear) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            Data::SAVE(KEY_MISSION, "1");
            Data::SAVE(KEY_MISSION_DONE, "0");
            startWithHud(1);
            // Stored again after the battle has started, so the panel finds mission 1 not yet done
            // and treats the win as a first clear.
            Data::SAVE(KEY_MISSION_DONE, "0");
            Data::SET_HAVE_MEDAL(1, false);  // the first clear's medal slides in
            scene_->addChild(MissionResult::layer(ai_, winnerType(0)), 110);
            // The wait gives the panel and the medal banner time to slide into place before they
            // are measured.
            tick(45);
            check("result", frame, language);
            // Its banner slides in between the title and the first row, hiding neither.
            const engine::Node* banner = findNode<NewMedalTip>(*scene_);
            const engine::Label* title = findLabel(*scene_, Texts::get(TEXT_RESULT_WON));
            const engine::Label* time = findLabel(*scene_, Texts::get(TEXT_RESULT_TIME));
            ASSERT_TRUE(banner && title && time);
            const Rect box = boxOf(*banner);
            // With y up, the banner's top edge must lie at or below the title's lowest ink, and
            // its bottom edge at or above the highest ink of the time row. Ink is used because a
            // label's box can be taller than its glyphs.
            EXPECT_LE(box.maxY(), worldRect(*title, inkOf(*title)).minY()) << describe(box);
            EXPECT_GE(box.minY(), worldRect(*time, inkOf(*time)).maxY()) << describe(box);
        }
    }
}

// Two medals won on one clear: their banners take turns in the place between
// the title and the first row, never lying over a row.
TEST_F(LabelFitTest, MedalsWonTogetherTakeTurnsOnTheResultPanel) {
    for (const Frame& frame : kFrames) {
        useFrame(frame, kLanguages[0]);
        startWithHud(30);
        Data::SET_HAVE_MEDAL(1, false);
        Data::SET_HAVE_MEDAL(15, false);  // the medal for reaching stage 30
        engine::Node* panel = MissionResult::layer(ai_, winnerType(0));
        scene_->addChild(panel, 110);
        std::vector<const NewMedalTip*> seen;
        // 28 steps of 0.25 s watch the panel for 7 s, long enough for both banners to have their
        // turn. Sampling on the way also catches an overlap that lasts for a part of the slide.
        for (int step = 0; step < 28; ++step) {
            tick(framesFor(0.25f));
            // The labels are measured anew at each step, because the panel may still be moving.
            const engine::Label* title = findLabel(*panel, Texts::get(TEXT_RESULT_WON));
            const engine::Label* time = findLabel(*panel, Texts::get(TEXT_RESULT_TIME));
            ASSERT_TRUE(title && time);
            const Rect above = worldRect(*title, inkOf(*title));
            const Rect below = worldRect(*time, inkOf(*time));
            std::vector<const NewMedalTip*> banners;
            findAll(*panel, banners);
            for (const NewMedalTip* banner : banners) {
                const Rect box = boxOf(*banner);
                // 640 is the right edge of the design space, so a banner starting there or beyond
                // is not on screen yet.
                if (box.minX() >= 640 || !shown(banner)) continue;  // waiting, or slid away
                if (std::find(seen.begin(), seen.end(), banner) == seen.end())
                    seen.push_back(banner);
                EXPECT_LE(box.maxY(), above.minY()) << step << ": " << describe(box);
                EXPECT_GE(box.minY(), below.maxY()) << step << ": " << describe(box);
            }
        }
        // Both banners must have been on screen at some step, which rules out a test that passes
        // because none was shown.
        EXPECT_EQ(seen.size(), 2u) << frame.height;
    }
}

// A tank's price reads on the face of its slot, clear of the slot's rim; a new
// tank's mark sits on its button above the price, never on its digits.
TEST_F(LabelFitTest, TankPricesSitOnTheirSlotsAndANewMarkLeavesThemReadable) {
    constexpr float kRim = 8;  // the slot picture's frame, in points
    for (const Frame& frame : kFrames)
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            Data::SET_HAVE_PLAIN(2, true);
            Data::SET_PLAIN_IS_NEW(2, true);
            start(3, 0);
            Button* button = bar_->tankButton(2);
            ASSERT_TRUE(button);
            const auto* cost =
                dynamic_cast<const engine::Label*>(button->getChildByTag(PlayerBagLayer::kCostTag));
            const engine::Node* mark = button->getChildByTag(PlayerBagLayer::kNewTag);
            ASSERT_TRUE(cost && mark);
            const Rect digits = worldRect(*cost, inkOf(*cost)), badge = boxOf(*mark);
            EXPECT_FALSE(badge.intersects(digits))
                << language.name << ": mark " << describe(badge) << ", cost " << describe(digits);
            const Rect slot = boxOf(*button);
            const Rect face{slot.minX() + kRim, slot.minY() + kRim, slot.size.width - 2 * kRim,
                            slot.size.height - 2 * kRim};
            EXPECT_TRUE(inside(digits, face, 0)) << frame.height << ": cost " << describe(digits)
                                                 << " on the rim of " << describe(slot);
        }
}

TEST_F(LabelFitTest, BattleWithItsHud) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            startWithHud(12);
            check("battle", frame, language);
        }
    }
}

TEST_F(LabelFitTest, SupportPanel) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            Data::SET_AID_SUPER_PLAIN(2);
            Data::SET_AID_MISSILE(0);
            Data::SET_AID_FREEZE(1);
            Globals::instance()->cleanSupports();
            startWithHud(3);
            screen_.bar->callForAid(nullptr);
            tick(framesFor(0.7f));
            check("support", frame, language);
        }
    }
}

TEST_F(LabelFitTest, HomeWithItsStatsAndEnergy) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            openHome();
            check("home", frame, language);
        }
    }
}

TEST_F(LabelFitTest, StageSelectWithTheEnergyGauge) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            // Passing true stores the flag that makes the home scene open on stage select instead
            // of the plain home view.
            openHome(true);
            check("stages", frame, language);
        }
    }
}

TEST_F(LabelFitTest, TitleAndItsAboutWindow) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            MainMenuScene::initializeGameData();
            engine::Director::instance().runWithScene(MainMenuScene::scene());
            tick(90);
            check("title", frame, language);
            // The window is laid over the running title, so the second check goes through the
            // labels of both.
            engine::Director::instance().runningScene()->addChild(
                AboutLayer::initWithSEL(nullptr, nullptr, nullptr));
            tick(20);
            check("about", frame, language);
        }
    }
}

TEST_F(LabelFitTest, MedalWindow) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            Data::SAVE(KEY_KILLS, "120");
            openHome();
            // The window is opened through the home layer, so that layer is fetched by tag from
            // the scene openHome has just started.
            auto* home = dynamic_cast<HomeLayer*>(
                engine::Director::instance().runningScene()->getChildByTag(HomeLayer::kTag));
            ASSERT_TRUE(home);
            home->initMedalFromHome(nullptr);
            tick(30);
            check("medals", frame, language);
        }
    }
}

// A control stands on a window's face, clear of the frame around it (a window
// whose title bar lies over the frame's top counts that bar as face).
void expectOnFace(const engine::Node& box, const engine::Node& control, const std::string& what,
                  float clearance = 0, bool titleBarOnTop = false) {
    const Rect outer = boxOf(box);
    const float rim = PopWindow::kFrameRim;
    const Rect face{outer.minX() + rim, outer.minY() + rim, outer.size.width - 2 * rim,
                    outer.size.height - (titleBarOnTop ? 1 : 2) * rim};
    EXPECT_TRUE(inside(boxOf(control), face, -clearance))
        << what << " " << describe(boxOf(control)) << " leaves the face " << describe(face);
}

// The back arrows and the upgrade popup's close cross stand inside their
// windows' frames, and so do the volume sliders' thumbs at full volume.
TEST_F(LabelFitTest, WindowControlsStandInsideTheirFrames) {
    for (const Frame& frame : kFrames) {
        SCOPED_TRACE(frame.height);
        useFrame(frame, kLanguages[0]);
        Data::SAVE(KEY_MUSIC_VOLUME, "100");
        Data::SAVE(KEY_SFX_VOLUME, "100");
        openHome();
        engine::Scene* scene = engine::Director::instance().runningScene();
        auto* home = dynamic_cast<HomeLayer*>(scene->getChildByTag(HomeLayer::kTag));
        ASSERT_TRUE(home);
        home->addOptionFromeHome(nullptr);
        tick(20);
        const OptionLayer* options = findNode<OptionLayer>(*scene);
        ASSERT_TRUE(options && options->box() && options->backItem());
        expectOnFace(*options->box(), *options->backItem(), "options back");
        std::vector<const VolumeSlider*> sliders;
        findAll(*options, sliders);
        ASSERT_EQ(sliders.size(), 2u);
        for (const VolumeSlider* slider : sliders) {
            const engine::Node* thumb = slider->children().back().get();
            for (const auto& child : slider->children())
                if (child->zOrder() > thumb->zOrder()) thumb = child.get();
            // Touching the frame's inner line reads as lying on it.
            expectOnFace(*options->box(), *thumb, "slider thumb", 6);
        }
        const_cast<OptionLayer*>(options)->removeFromParent(true);

        auto* about = AboutLayer::initWithSEL(nullptr, nullptr, nullptr);
        scene->addChild(about);
        auto* help = HelpLayer::initWithSEL(nullptr, nullptr, nullptr);
        scene->addChild(help);
        tick(20);
        ASSERT_TRUE(about->box() && about->backItem() && help->panel() && help->backItem());
        expectOnFace(*about->box(), *about->backItem(), "about back");
        expectOnFace(*help->panel(), *help->backItem(), "help back", 0, true);
        about->removeFromParent(true);
        help->removeFromParent(true);

        auto* upgrades = const_cast<UpgradeLayer*>(findNode<UpgradeLayer>(*scene));
        ASSERT_TRUE(upgrades);
        upgrades->touchUpRate(nullptr);
        tick(20);
        const UpgradeTip* popup = findNode<UpgradeTip>(*scene);
        ASSERT_TRUE(popup && popup->box() && popup->closeItem());
        expectOnFace(*popup->box(), *popup->closeItem(), "popup close");
    }
}

TEST_F(LabelFitTest, OptionsWindowAtFullVolume) {
    for (const Frame& frame : kFrames) {
        for (const Language& language : kLanguages) {
            useFrame(frame, language);
            // Both volumes are stored at 100 before the window opens, so it is laid out with the
            // sliders' top value.
            Data::SAVE(KEY_MUSIC_VOLUME, "100");
            Data::SAVE(KEY_SFX_VOLUME, "100");
            openHome();
            auto* home = dynamic_cast<HomeLayer*>(
                engine::Director::instance().runningScene()->getChildByTag(HomeLayer::kTag));
            ASSERT_TRUE(home);
            home->addOptionFromeHome(nullptr);
            tick(20);
            check("options", frame, language);
        }
    }
}

}  // namespace
