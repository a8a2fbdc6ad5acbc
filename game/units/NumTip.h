#pragma once
// The floating number box ("+N") the build bar shows when gold comes in. It
// drops 20 points into place while fading in and removes itself after 2 s.
//
// Stand-in: the number is kept as text until the engine's TTF label lands.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class NumTip : public engine::Node {
  public:
    static constexpr float kLifetime = 2;

    static NumTip* tipWithNum(int value, engine::Color3B colour, bool useColour);
    bool initWithNum(int value, engine::Color3B colour, bool useColour);
    void onEnter() override;

    const std::string& text() const { return text_; }
    engine::Color3B textColour() const { return textColour_; }
    const std::string& font() const { return font_; }

  private:
    std::string text_;
    engine::Color3B textColour_;
    std::string font_;
};
