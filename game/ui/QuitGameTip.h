#pragma once
// The title screen's "Quit This Game ?" question, opened by the back key. OK
// hands the answer 0 to the quit callback and leaves the ending to its
// receiver; CANCEL, the cross and the back key close the question.

#include "game/ui/GameStyle.h"
#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class NineSliceSprite;
}  // namespace engine

// The receiver of the answer: a member function of the quit target.
using QuitCallback = void (engine::Ref::*)(int choice);

template <class T>
QuitCallback quitCallback(void (T::*method)(int)) {
    return static_cast<QuitCallback>(method);
}

class QuitGameTip : public PopWindow {
  public:
    static constexpr engine::Color3B kQuestionColor = Palette::kYellow;

    static QuitGameTip* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                    WindowCallback closeCallback,
                                    engine::Color4B dimColor = kDefaultDim);
    // Builds the question and adds it to `parent`, where it opens. The quit
    // target is not retained.
    static QuitGameTip* create(engine::Node* parent, engine::Ref* quitTarget,
                               QuitCallback quitCallback, int zOrder = 0,
                               int tag = engine::Node::kNoTag);

    void cancelQuit(engine::Node* sender);
    void confirmQuit(engine::Node* sender);

    void onEnter() override;

    engine::NineSliceSprite* box() const { return box_; }
    engine::Label* question() const { return question_; }
    engine::MenuItem* closeItem() const { return closeItem_; }
    engine::MenuItem* okItem() const { return okItem_; }
    engine::MenuItem* cancelItem() const { return cancelItem_; }

  private:
    void addItems(float buttonHeight);

    engine::Ref* quitTarget_ = nullptr;  // not retained
    QuitCallback quitCallback_ = nullptr;
    engine::NineSliceSprite* box_ = nullptr;  // children of the content layer
    engine::Label* question_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
    engine::MenuItem* okItem_ = nullptr;
    engine::MenuItem* cancelItem_ = nullptr;
};
