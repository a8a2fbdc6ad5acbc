#pragma once
// The player's special weapons: each use sends one from the bottom of the
// battlefield to the point the player tapped, where the Super bomb (`Bomb_1`)
// blasts an area, the Laser shooter (`Bomb_2`) burns a band across the whole
// field for seconds and the Magnetic vortex (`Bomb_3`) swallows every unit of
// either side inside its band. The director makes them when a placement is
// accepted, and the missile fire support sends Super bombs of its own image.
// A weapon flies while it is in the director's `bombList`, so pausing the
// battle holds it; a target marker turns on the spot until it arrives.

#include <string>

#include "engine/scene/Sprite.h"
#include "game/art/UnitArt.h"

class UnitDirector;

class Bombs : public engine::Sprite {
  public:
    static constexpr int kKinds = kBombKinds;
    static constexpr int kLevels = kBombLevels;
    static constexpr float kSpeed = 16;
    // Arrival: within 20 points of the target point.
    static constexpr float kArrivalSq = 400;
    static constexpr float kMarkerTurn = 2;
    // imageType: the sprite from a file, or from a sprite frame, instead of "bomb_K_L.png".
    static constexpr int kImageFile = 1;
    static constexpr int kImageFrame = 2;

    // Kinds 1..3 only; the level from save key 37 + kind. Null for another
    // kind, a level outside 1..10 or missing art.
    static Bombs* bombWithID(UnitDirector* ai, int kind, engine::Vec2 point);
    static Bombs* bombWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point);
    static Bombs* bombWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point,
                             const std::string& imageName, int imageType);

    virtual bool initWithID(UnitDirector* ai, int kind, engine::Vec2 point);
    virtual bool initWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point);
    virtual bool initWithID(UnitDirector* ai, int kind, int level, engine::Vec2 point,
                            const std::string& imageName, int imageType);
    // One frame of flight toward the target point.
    virtual void fly();
    // Arrival: the weapon acts. Here only the marker goes.
    virtual void bomb();

    void update(float dt) override;
    void onEnter() override;

    // --- fields, in the order the game declares them ---
    float speed = 0;  // points per frame
    int damage = 0;
    int reach = 0;  // blast radius or band half-height
    int kind = 0;
    int level = 0;
    int duration = 0;  // whole seconds
    UnitDirector* director = nullptr;
    engine::Vec2 targetPoint;  // in the unit layer's space
    engine::Ptr<engine::Sprite> targetMarker;

  protected:
    bool arrived() const;
    void turnMarker();
    void removeMarker();
    // Where the battle's units stand: the map's unit layer, else the parent.
    engine::Node* unitLayer() const;
    // The battle's designed width and height.
    engine::Size field() const;

  private:
    void showMarker();
};
