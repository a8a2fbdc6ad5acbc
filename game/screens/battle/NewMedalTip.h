#pragma once
// The banner that announces a medal the moment it is earned: it slides in from
// the right edge with the medal's name in quotation marks, stays two seconds
// and slides back out. A banner arriving while another is still up is placed
// 90 points below it, so medals earned together stack. `award` grants a medal
// and puts its banner on the running scene, in battle and at home alike.

#include <string>

#include "engine/scene/Sprite.h"

class NewMedalTip : public engine::Sprite {
  public:
    // The newest banner on the scene; the one it stacked under gives the tag up.
    static constexpr int kTag = 1237;
    static constexpr int kOlderTag = 1236;
    static constexpr float kStackStep = 90;
    // Where a banner slides in, as a share of the window's height from its holder's origin.
    static constexpr float kHeightShare = 0.85f;
    static constexpr float kShowTime = 2.0f;
    static constexpr float kSlideTime = 0.5f;
    // From a banner's start to its leaving the screen: in, shown, out.
    static constexpr float kTurnTime = kShowTime + kSlideTime;
    // The name's buffer: at most 62 bytes of name inside its two quotation marks.
    static constexpr size_t kNameBuffer = 65;
    static constexpr const char* kBoxImage = "img/newMedalTip_box.png";

    static NewMedalTip* newMedalWithName(const std::string& name);
    // The banner of medal `id`.
    static NewMedalTip* banner(int id);
    // The screens' grant: on the process-wide store, the banner on the running scene.
    static void award(int id);

    virtual bool initNewMedal();
    virtual void timeOver();
    virtual void anmEnd();

    void onEnter() override;
    void onExit() override;

    const std::string& quotedName() const { return quoted_; }
    // Where the banner rests once it has slid in.
    static float shownX();

  private:
    std::string quoted_;
};
