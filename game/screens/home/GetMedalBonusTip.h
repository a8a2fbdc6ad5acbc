#pragma once
// The popup the medal window opens when the player collects a medal's bonus.
// It pays as it opens: the gems, and, once special weapons are available, the
// medal's weapons up to what the player can carry (the rest is dropped, and a
// bonus before weapons are available gives none, now or later). It shows what
// was given; OK and the cross remove it at once.

#include "game/ui/PopWindow.h"

namespace engine {
class MenuItem;
class NineSliceSprite;
}  // namespace engine

// What collecting a medal's bonus handed out.
struct MedalBonus {
    bool paid = false;  // false: not owned, or collected before
    int gems = 0;
    int weaponKind = 0;  // 0: no weapon shown or given
    int weaponLevel = 0;
    int weaponBonus = 0;  // the medal's count, as shown
    int weaponCount = 0;  // what the player now carries
};

class GetMedalBonusTip : public PopWindow {
  public:
    static GetMedalBonusTip* initWithMedalID(int id);

    // Writes the bonus of an owned medal whose bonus is still waiting, and
    // flushes the store; the build bar and the popup then show it.
    static MedalBonus collect(int id);

    void onEnter() override;

    int medalId() const { return id_; }
    const MedalBonus& bonus() const { return bonus_; }
    engine::MenuItem* okItem() const { return okItem_; }
    engine::MenuItem* closeItem() const { return closeItem_; }

  private:
    void addBox();
    void addButtons();
    void addBonus();
    void refreshBuildBar();
    void onClose(engine::Node*) { layerClosed(); }

    int id_ = 0;
    bool paid_ = false;
    MedalBonus bonus_;
    engine::NineSliceSprite* box_ = nullptr;
    engine::MenuItem* okItem_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
};
