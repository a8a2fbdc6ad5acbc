#pragma once
// A shot fired by a unit. It carries a copy of the shooter's attack and, in
// this shared form, flies straight to where the target stood at launch and
// splashes every living opposing unit (and the opposing headquarters) within
// 30 points, knocking them back from where it started. Each tank kind's shot
// and the enemies' shells, missiles and lasers derive from it; the Laser
// tank's shot and the enemy laser strike through its `strikeWithBeam`. Units
// fire through the factory `initWithCodeAndLv`.

#include <string>

#include "engine/scene/Sprite.h"
#include "game/units/BattleList.h"
#include "game/units/Light.h"

class Elements;
class Explode;
class UnitDirector;

class Bullets : public engine::Sprite {
  public:
    static constexpr float kSplashRadius = 30;
    // Seconds a spent projectile (or its trail) stays before it goes.
    static constexpr float kLinger = 0.8f;
    // Seconds a laser's impact flash takes to fade.
    static constexpr float kFlashFade = 0.8f;

    // Picks the projectile class for the shooter (its side and kind), plays
    // its launch sound and inits it; the caller places it and adds it to the
    // map. Null on failure.
    static Bullets* initWithCodeAndLv(Elements* shooter, Elements* target);
    // Speed in points per frame by the shooter's family and kind.
    static float speedFor(const Elements& shooter);
    // Homing re-target: the nearest living unit of `list` strictly inside the
    // field band (a field `height` high) and strictly nearer than `fallback`
    // (the headquarters).
    static Elements* nearestTarget(const BattleList<Elements>* list, Elements* fallback,
                                   engine::Vec2 from, float height);
    // Damages every living unit of `list` closer than `radius` to `at`,
    // pushing each 1 point away from `origin` when asked, then `headquarters`
    // if it stands that close.
    static void splashAt(const BattleList<Elements>* list, Elements* headquarters, engine::Vec2 at,
                         float radius, int attack, bool push, engine::Vec2 origin);

    Bullets();
    ~Bullets() override;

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
    UnitDirector* director = nullptr;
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

  protected:
    // The height of the battle's field.
    float fieldHeight() const;
    // splashAt around the projectile with its attack, pushing from its origin.
    void splash(float radius, bool push);
    // An explosion of `name` on this projectile's parent, where it is.
    Explode* explodeHere(const char* name, int frames, float scale);
    // Hides the projectile and removes it `kLinger` seconds later.
    void vanish();
    // Adds a sprite to the director's effect list for as long as it lives.
    void registerEffect(engine::Node* node);
    void unregisterEffect(engine::Node* node);
    // Damages the target alone, if it still lives.
    void hurtTarget();
    // A laser strike: a beam drawn at `visualLevel` from here to the target,
    // hurt(), then a flash of `flashFrame` (scaled 0.2 + `flashGrowth` a
    // level) where it struck, which ends the shot once it has faded. False
    // when no flash could be shown; the caller then ends the shot.
    bool strikeWithBeam(int visualLevel, const std::string& flashFrame, float flashGrowth);

    engine::Ptr<Light> beam;
    engine::Ptr<engine::Sprite> flash;

  private:
    void beamEnd();
};
