#pragma once
// A shot fired by a unit: it carries a copy of the shooter's attack, flies to
// where the target stood at launch and splashes every living opposing unit
// (and the opposing headquarters) within 30 points, knocking them back from
// where it started. `initWithCodeAndLv` is the factory units fire through.

#include <string>

#include "engine/scene/Sprite.h"
#include "game/battle/BattleList.h"

class Elements;
class GameAi;

class Bullets : public engine::Sprite {
  public:
    static constexpr float kSplashRadiusSq = 900;

    // Picks the projectile for the shooter, plays its launch sound and inits it;
    // the caller places it and adds it to the map. Null on failure.
    static Bullets* initWithCodeAndLv(Elements* shooter, Elements* target);
    // Speed in points per frame by the shooter's family and kind.
    static float speedFor(const Elements& shooter);
    // Enemy projectile type by shooter kind: 0 shell, 1 missile, 2 laser.
    static int enemyTypeFor(int kind);

    virtual bool initWithTarget(Elements* shooter, Elements* target);
    virtual void bomb();
    virtual void hurt();
    virtual void track();
    virtual void die();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    float speed = 0;
    int type = 0;
    BattleList<Elements>* opposingList = nullptr;
    GameAi* director = nullptr;
    engine::Ptr<Elements> shooter;
    engine::Ptr<Elements> target;
    Elements* defaultTarget = nullptr;
    engine::Vec2 origin;
    engine::Vec2 destination;
    int kind = 0;
    int level = 0;
    int attackPower = 0;
    bool enemy = false;
    std::string imageName;
};
