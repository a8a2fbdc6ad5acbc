#pragma once
// The base of every unit on the battlefield: player tanks, enemies, guards,
// bosses and both headquarters. A unit fights on its own from its per-frame
// update: it re-targets among the opposing list, drives with crowd separation,
// aims its turret (with recoil), fires, takes damage with a random defence
// term, is knocked back, freezes, and dies with explosion, crater, kill count
// and loot. The director (`GameAi`) creates units and owns the lists they
// search and join; projectiles read the public fields below.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/units/BattleList.h"

namespace engine {
class Random;
}
class Bullets;
class UnitDirector;
class XTrackGroup;
struct Shot;
struct UnitStats;

class Elements : public engine::Sprite {
  public:
    static constexpr int kIceTag = 900;

    Elements();
    ~Elements() override;

    virtual void fly();
    virtual void findTarget();
    virtual void attack();
    virtual Bullets* createBullet(int offsetX, bool pushForward, float pushDistance, bool flag);
    virtual void upgrade(int level);
    virtual void dropItem();
    virtual bool rotateCensor();
    virtual void setLife(int damage, bool raw);
    virtual void hitAnm(engine::Vec2 from, float force);
    virtual void die();
    virtual void dieEnd();

    void update(float dt) override;
    void onEnter() override;
    // Also tells the unit's own list, which mirrors where its units stand.
    void setPosition(engine::Vec2 position) override;
    using engine::Sprite::setPosition;
    // Drops the target: two units aiming at each other would keep each other alive.
    void onExit() override;

    void setFreezed(bool frozen);
    void dieEndLater(float dt);
    bool adjustGun();
    // adjustGun for a caller that already holds the heading to the target.
    bool adjustGunTo(float heading);
    bool resetGun();
    void gunRecoil();

    // The body frame this unit shows (and measures itself by).
    const std::string& bodyFrame() const { return bodyFrame_; }
    // Squared distance to the current target (infinite without one).
    float targetDistanceSq() const;

    // --- fields, in the order the game declares them ---
    float currentSpeed = 0;
    int attackCooldown = 0;
    int life = 0;
    int maxLife = 0;
    int goldCost = 0;
    float range = 0;
    int fireInterval = 0;
    float maxSpeed = 0;
    float separationRadius = 0;
    float height = 0;
    bool engaged = false;
    bool frozen = false;
    engine::Ptr<engine::ProgressTimer> lifeBar;
    UnitDirector* director = nullptr;
    std::string sidePrefix;
    BattleList<Elements>* opposingList = nullptr;
    BattleList<Elements>* ownList = nullptr;
    int crowdSlot = -1;  // place in ownList, kept by the list
    engine::Ptr<Elements> target;
    Elements* defaultTarget = nullptr;  // the opposing headquarters, owned by the map
    engine::Sprite* gun = nullptr;      // a child of the unit
    engine::Vec2 gunRestPoint;
    float recoilDistance = 0;
    float gunReturnRate = 0;
    int turretIdleTimer = 0;
    bool turretIdle = false;
    bool gunAtRest = true;
    engine::Ptr<XTrackGroup> trackMarks;
    bool enemy = false;
    bool boss = false;
    bool dead = false;
    bool aimed = false;
    int kind = 0;
    int level = 0;
    int attackPower = 0;
    int defence = 0;
    int retargetCountdown = 0;
    float radius = 0;

  protected:
    // Shared part of every kind's init: director, lists, side and art. False
    // when the body frame or a gun frame that is named is missing.
    bool initUnit(UnitDirector* director, bool enemySide, int kind, int level,
                  const std::string& bodyFrame, const std::string& gunFrame);
    void applyStats(const UnitStats& stats);
    // The start of every death: marked dead, off its list and its update,
    // and blown up where it stands.
    void explodeDead();
    // The drop amount of this unit's kind and level (mobile enemies).
    virtual int dropAmount() const;
    // Starts the unit's track marks on the map's pool.
    void startTrackMarks();
    void markAsBoss();
    void armTurretIdle();
    void tickTurretIdle();
    void accelerate();
    void decelerate();
    void separateFromCrowd();
    void separateFromCrowdOneByOne();
    void retarget();
    void returnGun();

    // --- shots of several projectiles (the kinds' firing patterns) ---
    // A target alive, the cooldown run down (< 1), and aimed: the gun on
    // target, or without a gun the body facing it.
    bool multiShotReady();
    // The target strictly inside range.
    bool targetInRange() const;
    // A timed follow-up shot fires only at a target in range while aimed (the
    // target's death is not its concern).
    bool burstReady();
    // Each projectile through createBullet, turned afterwards where asked.
    void fireShots(const Shot* shots, int count);

  private:
    std::string bodyFrame_;
};

// Random integer 0..7 added to the 4-frame minimum between target searches.
int retargetDelay(engine::Random& random);
// A unit's horizontal life bar over `frameName`, full; null if the frame is missing.
engine::ProgressTimer* makeLifeBar(const std::string& frameName);
