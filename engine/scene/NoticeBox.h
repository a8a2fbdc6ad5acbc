#pragma once
// A notice drawn by the game itself over whatever scene runs: a dimmed screen,
// a panel with a title, the message and one OK button. It stands in for a
// native message box, which would stop the frame loop until closed, so the
// game goes on (timers count, signals end the run) while it is open. It takes
// every touch while shown; a tap that begins and ends on OK closes it. The
// director shows it above every scene (Director::setOverlay).

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class Label;

class NoticeBox : public Layer {
  public:
    // Far below any priority the game uses, so the notice sees touches first.
    static constexpr int kTouchPriority = -1000000;
    static constexpr Size kPanel{500, 300};
    static constexpr Size kButton{180, 60};

    // Sized to the design area as it is now.
    static NoticeBox* create(const std::string& title, const std::string& message);

    // Shows a notice over every scene, in place of any shown before.
    static void show(const std::string& title, const std::string& message);

    Label* title() const { return title_; }
    Label* message() const { return message_; }
    // The OK button's rectangle in design points.
    Rect okRect() const;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

  private:
    void build(const std::string& title, const std::string& message);
    void close();

    Label* title_ = nullptr;
    Label* message_ = nullptr;
    bool pressedOk_ = false;
};

}  // namespace engine
