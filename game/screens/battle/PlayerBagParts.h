#pragma once
// What the build bar's source files share: its layout and colours, and the
// small reads of the save store and the scene they all make. Only
// PlayerBagLayer's own files include it.

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/art/UnitArt.h"
#include "game/data/Data.h"
#include "game/shell/AllValue.h"
#include "game/ui/Globals.h"

namespace player_bag {

using namespace engine;

// The tank and weapon counts and the top tank level are the frame table's
// (kTankKinds, kBombKinds, kTankLevels); the cannon is the tank icon's child.
constexpr int kMaxGoldLevel = 20;
constexpr int kCannonTag = Globals::kCannonTag;
constexpr int kGemMedals[] = {5, 6, 7, 8, 9};

// Layout, relative to the layer's origin at the bottom centre of the window.
constexpr float kCreatedY = -141;
constexpr float kFullY = 119.04f;
constexpr float kHalfY = -0.014f;  // of the window height
constexpr float kButtonY = -53;
constexpr float kTankStartX = -0.53f;  // of the window width
constexpr float kTankStepWithBombs = 90;
constexpr float kTankStep = 97;
constexpr float kBombStartX = 0.46f;
constexpr float kBombStep = 174;
constexpr Vec2 kArrowAt{0.485f, -52};
constexpr float kPageShift = 0.97f;
constexpr float kPageFlipX = 300;
constexpr float kCounterY = 43;
constexpr float kNumBackgroundX = -0.21f;
constexpr Size kTankIconBox{56, 72};
constexpr Vec2 kTankIconAt{0.5f, 0.55f};  // of the button's size
constexpr float kCostY = 22;
constexpr Vec2 kNewMarkAt{0.5f, 0.26f};
// A weapon button's "QTY:" over its count, both in the part right of the icon.
constexpr Vec2 kBombIconAt{0.3f, 0.5f};  // of the button's size
constexpr Vec2 kQtyAt{0.76f, 0.63f};
constexpr Vec2 kCountAt{0.76f, 0.36f};
constexpr Vec2 kGoldTipAt{192, 218};
constexpr Vec2 kGemTipOffset{40, 91};
constexpr Vec2 kUpgradeFullAt{-0.5f, -0.12f};
constexpr Vec2 kUpgradeHalfAt{-0.5f, -0.78f};
constexpr float kAidDrop = 11;
// Large enough to read at three quarters size on a 1280x720 window.
constexpr float kAidFontSize = 18;
constexpr float kToTitleFade = 0.4f;

// Where the counters sit on the number plate (the art decides these).
constexpr float kGoldIconX = -0.21f * 640 - 125;
constexpr float kGoldRightX = -0.21f * 640 + 20;
constexpr float kGemIconX = 0.13f * 640;

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kCyan{0, 255, 255};
constexpr Color3B kDimIcon{120, 120, 120};
constexpr Color3B kDimText{155, 155, 155};
constexpr Color3B kGoldTipColour{230, 230, 230};
constexpr Color3B kGemTipColour{0, 0, 0};
// The UI kit's caption sand on the navy plate, where a neon green stood apart
// from every other button.
constexpr Color3B kAidColour{240, 210, 165};
constexpr Color3B kTutorialTipColour{255, 255, 0};

inline Size window() {
    return Director::instance().designSize();
}

inline std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

inline void flush() {
    SettingsStore::shared().flush();
}

inline int bombCount(int kind) {
    return Data::LOAD(static_cast<KEYS>(KEY_BOMBS_UNLOCKED + kind));
}

inline int bombLevel(int kind) {
    return Data::LOAD(static_cast<KEYS>(KEY_BOMB_COUNT_3 + kind));
}

inline int tankLevel(int kind) {
    return std::clamp(Data::GET_PLAIN_LEVEL(kind), 1, kTankLevels);
}

inline Label* digitLabel(const std::string& text, float size, Size box, TextAlignment align) {
    return Label::create(text, AllValue::digitFont(), size, box, align,
                         VerticalTextAlignment::Center);
}

inline void tint(Node* node, Color3B colour) {
    if (!node) return;
    node->runAction(TintTo::create(0.1f, colour));
}

inline void colourLabel(Node* label, Color3B colour) {
    if (label) label->setColor(colour);
}

inline Scene* runningScene() {
    return Director::instance().runningScene();
}

}  // namespace player_bag
