#pragma once
// One missile of a Super tank volley. It leaves slowly, speeds up to its
// volley's speed while turning ever faster onto its target (a new one if that
// dies), and bursts with the 30-point splash when it arrives or after 150
// frames. It is not a `Bullets`: it carries its own copy of what it needs.

#include <string>

#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"
#include "game/units/BattleList.h"

class Elements;
class UnitDirector;

class P_Bullet_6_child : public engine::Sprite {
  public:
    static constexpr int kLifetime = 150;

    P_Bullet_6_child();
    ~P_Bullet_6_child() override;

    static P_Bullet_6_child* bullet(Elements* shooter, const std::string& imageName, float speed,
                                    int attack, Elements* target);
    virtual bool initBullet(Elements* shooter, const std::string& imageName, float speed,
                            int attack, Elements* target);
    virtual void bomb();
    virtual void hurt();
    virtual void dieEnd();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    engine::Ptr<Elements> shooter;
    UnitDirector* director = nullptr;
    Elements* defaultTarget = nullptr;
    engine::Ptr<Elements> target;
    BattleList<Elements>* opposingList = nullptr;
    engine::Vec2 origin;
    int lifetime = 0;
    int level = 0;
    int attackPower = 0;
    float maxSpeed = 0;
    float currentSpeed = 0;
    bool accelerating = false;
    engine::Ptr<engine::MotionStreak> streak;

  private:
    void explode();
    bool exploded_ = false;
};
