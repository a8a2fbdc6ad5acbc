#pragma once
// The prompt over the battlefield while a special weapon is armed from the
// build bar: it asks the player to tap the field and hands the tapped point
// to the director, which drops the weapon there. It only watches touches,
// never swallowing them, so the field still scrolls under it; a drag is not a
// tap, and a touch on the build bar's strip is never taken. Each accepted tap
// counts one special weapon used (save key 73) and may earn medals 12 and 13.
// The director creates it above its own layer and removes it after the tap
// or when the placement is cancelled.

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GameAi;

class CreateBombTip : public engine::Layer {
  public:
    using Callback = void (GameAi::*)(engine::Node* tip, engine::Vec2 point);

    // A touch that ends this far from where it began is a drag.
    static constexpr float kDragDistance = 16;
    // The build bar's strip at the bottom, as a part of the window height.
    static constexpr float kBarArea = 0.19f;
    static constexpr int kBombsUsedMedals[] = {12, 13};

    static CreateBombTip* layer(GameAi* director, Callback callback);
    CreateBombTip(GameAi* director, Callback callback);
    bool init();

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    // Re-reads the language and shows the prompt in it.
    void setString();

    engine::Label* prompt() const { return prompt_; }
    engine::Sprite* box() const { return box_; }

  private:
    GameAi* director_;
    Callback callback_;
    engine::Vec2 beginPoint_;
    engine::Label* prompt_ = nullptr;
    engine::Sprite* box_ = nullptr;
};
