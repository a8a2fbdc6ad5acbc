#pragma once
// Every enemy unit's shot, in three types chosen by the shooter's kind: a
// shell that flies to where its target stood, a homing missile with a trail
// that hunts for 80 frames, and a laser that strikes at once, splashing the
// ground it was fired from and hitting its target.

#include "engine/scene/MotionStreak.h"
#include "game/units/Bullets.h"

class EnemyBullet : public Bullets {
  public:
    static constexpr int kMissileLifetime = 80;

    // True when `node` is closer than `radius` to `point`.
    static bool censorDistance(const engine::Node* node, engine::Vec2 point, float radius);

    void onEnter() override;
    void update(float dt) override;
    virtual void createStreak();
    virtual void createLight();

    int lifetime = 0;
    engine::Ptr<engine::MotionStreak> streak;

  private:
    void flyShell();
    void flyMissile();
    void burst();
    void dropStreak();
};
