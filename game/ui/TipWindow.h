#pragma once
// The game's message box: a framed text with OK, CANCEL and a close cross,
// used for confirmations and notices on every screen. OK runs the action
// callback and closes; CANCEL, the cross and the back key just close. The
// text is set before the window is added, since the label is built as it
// opens.

#include <string>

#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class NineSliceSprite;
}  // namespace engine

class TipWindow : public PopWindow {
  public:
    static TipWindow* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback,
                                  engine::Color4B dimColor = kDefaultDim);

    virtual void setText(const char* text);
    virtual void setTextColor(engine::Color3B color);
    // Moves the text, the buttons, the box and the cross together.
    virtual void setTipPosition(float dx, float dy);

    void actionCall() override;
    void closeCall() override;
    void onEnter() override;

    engine::NineSliceSprite* box() const { return box_; }
    engine::MenuItem* closeItem() const { return closeItem_; }
    engine::MenuItem* okItem() const { return okItem_; }
    engine::MenuItem* cancelItem() const { return cancelItem_; }
    // Null while the text is empty.
    engine::Label* textLabel() const { return textLabel_; }
    const std::string& text() const { return text_; }

  private:
    void addBox();
    void addButtons();
    void addText();
    void onOk(engine::Node*) { actionCall(); }
    void onClose(engine::Node*) { closeCall(); }

    engine::NineSliceSprite* box_ = nullptr;  // children of the content layer
    engine::MenuItem* closeItem_ = nullptr;
    engine::MenuItem* okItem_ = nullptr;
    engine::MenuItem* cancelItem_ = nullptr;
    std::string text_;
    engine::Label* textLabel_ = nullptr;
};
