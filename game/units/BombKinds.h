#pragma once
// The three special weapons. The Super bomb hurts every enemy within its
// radius once on arrival; the Laser shooter splits in two halves that fly to
// the edges of the field and burn the band between them every frame, raw,
// for its duration; the vortex captures every unit of both sides inside its
// band and lets it fall into its centre, where it dies as if destroyed.

#include "engine/scene/ParticleSystem.h"
#include "game/units/Bombs.h"

class Elements;

class Bomb_1 : public Bombs {
  public:
    static constexpr float kFireScale = 1.6f;
    static constexpr float kHitForce = 8;

    void onEnter() override;
    void bomb() override;

    engine::Ptr<engine::ParticleSystem> fireTrail;

  private:
    void shakeMap();
};

class Bomb_2 : public Bombs {
  public:
    static constexpr float kBrakeFrom = 500;  // points below the target line
    static constexpr float kBrake = 0.4f;
    static constexpr float kStopSpeed = 4;
    static constexpr float kSplitTime = 1.5f;
    static constexpr float kTurnTime = 1.3f;
    static constexpr int kHalfZ = 200;

    void onEnter() override;
    void update(float dt) override;
    void bomb() override;
    virtual void attEnd();
    virtual void dieAnmEnd();

    engine::Ptr<engine::Sprite> halfA;
    engine::Ptr<engine::Sprite> halfB;
    engine::Ptr<engine::ParticleSystem> beam;
    bool active = false;

  private:
    void rise();
    void split();
    void burn();
    void colourBeam();
};

class Bomb_3 : public Bombs {
  public:
    static constexpr float kSpeed = 10;
    static constexpr int kBand = 160;
    static constexpr float kFallTime = 1.3f;
    static constexpr float kSpin = 30;

    void onEnter() override;
    void update(float dt) override;
    void bomb() override;
    virtual void attEnd();
    virtual void dieTarget(engine::Node* node);

    engine::Ptr<engine::ParticleSystem> vortex;
    bool active = false;

  private:
    void open();
    void swallow();
    void capture(Elements* unit);
};
