#pragma once
// The floating number box ("+N") the build bar shows when gold or gems come
// in. It drops 20 points into place while fading in and removes itself after
// 2 s.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class NumTip : public engine::Sprite {
  public:
    static constexpr float kLifetime = 2;

    static NumTip* tipWithNum(int value, engine::Color3B colour, bool useColour);
    bool initWithNum(int value, engine::Color3B colour, bool useColour);
    void onEnter() override;
    // Shows the currency's icon at the box's left end, the number beside it.
    void setIcon(const std::string& frame);

    const std::string& text() const { return label_->string(); }
    engine::Color3B textColour() const { return label_->color(); }
    const std::string& font() const { return label_->fontName(); }

  private:
    engine::Label* label_ = nullptr;
};
