#pragma once
// One tutorial tip: a glowing frame around a spot of the screen, a bobbing
// arrow beside it and, once `setString` adds it, a text box. Its hole is the
// frame moved 6 points right and 6 down; a mask of its own swallows every
// touch that begins outside the hole. A tip with tap-to-continue ends when a
// touch it took ends inside the hole: it takes itself away, then calls its
// target. Without swallow the same touch also reaches what lies under the
// frame, so one tap both presses the button and ends the tip.
// The battle map and the build bar chain their tutorial steps through tips.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {
class NineSliceSprite;
class Sprite;
}  // namespace engine
class TutorialMask;

// On which side of the frame the arrow stands.
enum ArrowPosType { ARROW_LEFT = 0, ARROW_TOP = 1, ARROW_RIGHT = 2, ARROW_BOTTOM = 3 };

class Tutorial : public engine::Layer {
  public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kLabelTag = 1099;
    static constexpr int kBackTipTag = 2000;  // the bar's back-key question, closed by a tip
    // The hole sits this far right of and below the frame.
    static constexpr int kHoleShift = 6;
    static constexpr float kArrowGap = 19;
    static constexpr float kArrowBob = 7;
    static constexpr float kArrowBobTime = 0.5f;

    // Called with the tip once it has gone.
    using Callback = std::function<void(engine::Node* tip)>;

    struct Hole {
        int left, top, right, bottom;
        bool operator==(const Hole&) const = default;
    };

    static Tutorial* create(engine::Vec2 at, engine::Size size, ArrowPosType arrow,
                            engine::Node* target, Callback callback, bool tapToContinue,
                            bool swallow);
    // The target is not retained.
    template <class T>
    static Tutorial* create(engine::Vec2 at, engine::Size size, ArrowPosType arrow, T* target,
                            void (T::*step)(engine::Node*), bool tapToContinue, bool swallow) {
        return create(
            at, size, arrow, target, [target, step](engine::Node* tip) { (target->*step)(tip); },
            tapToContinue, swallow);
    }

    virtual bool initTotorial(engine::Vec2 at, engine::Size size, ArrowPosType arrow,
                              engine::Node* target, Callback callback, bool tapToContinue,
                              bool swallow);
    virtual void setString(const std::string& text, engine::Size size,
                           engine::TextAlignment alignment, const std::string& fontName,
                           float fontSize, engine::Vec2 at, engine::Color3B colour);
    virtual void setStringPos(int dx, int dy);
    // The text box and its text move to centre on `at`.
    void moveTextBox(engine::Vec2 at);
    // The arrow stands at `from` instead of beside the frame, turned to point at
    // the frame's centre and bobbing along that line: for a frame whose side
    // would put the arrow on something the player reads.
    void pointArrowFrom(engine::Vec2 from);
    // Where the arrow stands before it bobs.
    engine::Vec2 arrowSpot() const { return arrowSpot_; }

    void onEnter() override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    // --- for the steps that hide parts of it, the autoplayer and tests ---
    Hole hole() const { return hole_; }
    bool inHole(engine::Vec2 point) const;
    bool tapToContinue() const { return tapToContinue_; }
    // Counts the tips made, so a watcher tells a new tip from a gone one that
    // happened to stand at the same address.
    uint64_t serial() const { return serial_; }
    engine::NineSliceSprite* frame() const { return frame_; }
    engine::Sprite* arrow() const { return arrow_; }
    engine::NineSliceSprite* textBox() const { return textBox_; }
    TutorialMask* mask() const { return mask_; }
    engine::Label* label() const;
    // Frame and arrow hidden: a tip that only shows its text.
    void hideFrameAndArrow();
    // A tap anywhere ends the tip as a tap in its hole would (for the tips
    // that wait only for time); nothing under it is pressed.
    void endOnAnyTap();

  private:
    void finish();
    void placeArrow(engine::Vec2 at, engine::Size size, ArrowPosType arrow);
    void bobArrow(engine::Vec2 from, engine::Vec2 axis);

    engine::NineSliceSprite* frame_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::NineSliceSprite* textBox_ = nullptr;
    TutorialMask* mask_ = nullptr;
    engine::Node* target_ = nullptr;
    Callback callback_;
    bool tapToContinue_ = false;
    Hole hole_{0, 0, 0, 0};
    engine::Vec2 frameAt_;
    engine::Vec2 arrowSpot_;
    uint64_t serial_ = nextSerial();

    static uint64_t nextSerial() {
        static uint64_t made = 0;
        return ++made;
    }
};
