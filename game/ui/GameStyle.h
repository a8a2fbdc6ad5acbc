#pragma once
// The game's fonts and the colours its texts share, named once: every label,
// button caption and tip asks for its font and its shared colours here.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class GameFonts {
  public:
    // Captions, titles, numbers on plates: nearly every text of the game.
    static constexpr const char* kBold = "Arial-BoldMT";
    // Running text (medal descriptions).
    static constexpr const char* kPlain = "Arial";
    // The digital counters (energy, gold): the game's own digit face, and the
    // system face a device of kind 100 has instead.
    static constexpr const char* kDigits = "font/DS-Digital.ttf";
    static constexpr const char* kDeviceDigits = "DBLCDTempBlack";
};

class Palette {
  public:
    static constexpr engine::Color3B kSand{240, 210, 165};  // a caption at rest
    static constexpr engine::Color3B kSky{109, 207, 246};   // a caption pressed or chosen
    static constexpr engine::Color3B kYellow{255, 255, 0};  // titles, costs, questions
    static constexpr engine::Color3B kWhite{255, 255, 255};
    static constexpr engine::Color3B kSmoke{155, 155, 155};  // streaks, dim backings
};

class TouchTargets {
  public:
    // The least a finger can hit, in design points: a control drawn smaller
    // keeps its picture and takes touches over this much around its centre.
    static constexpr engine::Size kMinimum{44, 44};
};
