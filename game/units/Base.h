#pragma once
// The two headquarters, `Base_1` the player's at the bottom of the field and
// `Base_2` the enemy's at the top. A headquarters neither moves nor aims; its
// life comes from the stage, damage skips the defence term and is shown on
// the HUD, and when it falls it keeps bursting into explosions until the
// battle is left, and ends the battle once through the director.

#include "game/units/Elements.h"

class Base : public Elements {
  public:
    static constexpr float kFallInterval = 0.4f;

    // Life at stage `stage`: the player's table clamps it into 1..50; so does
    // the enemy's, which has no entries past the 50 missions either.
    static int playerLifeFor(int stage);
    static int enemyLifeFor(int stage);

    bool initBase(bool enemySide, int stage);
    void fly() override {}
    void findTarget() override {}
    void dropItem() override {}
    void setLife(int damage, bool raw) override;
    void hitAnm(engine::Vec2, float) override {}
    void onExit() override;
    // One explosion somewhere over the fallen headquarters.
    virtual void bombAnm();

    // The HUD bar this headquarters drives (winnerType: 1 player's, 0 enemy's).
    int hudSide = 0;

  protected:
    struct Halves {
        engine::Vec2 anchor;
        float y;  // negative: half the frame's height
    };
    // The frame is a left half: the right half is the same frame mirrored.
    void addHalves(const Halves& halves);

  private:
    void fallTick(float dt);
    // Smoke, then fire, then a wreck, as the life runs down: drawing only.
    void showDamage();
    void addEmitter(const char* file, engine::Vec2 at, float scale);
    int damageShown_ = 0;  // 0 intact, 1 smoking, 2 burning, 3 wrecked
    std::vector<engine::Sprite*> halves_;
};

class Base_1 : public Base {
  public:
    // At the stage its battle fights (the context's, read from save key 15
    // as the battle is built): there is no form that reads a store itself.
    static Base_1* layer(int stage);
    void onEnter() override;
};

class Base_2 : public Base {
  public:
    static Base_2* layer(int stage);
    void onEnter() override;
};
