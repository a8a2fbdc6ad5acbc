#pragma once
// The battlefield of one battle: the mission's ground picture repeated up the
// field, both headquarters and their decoration, the mission's guards, the
// layer every unit stands on, craters and track marks. All of it hangs under
// one parallax container, the only thing that moves when the player drags the
// field up and down (a quick drag goes on as a fling). Built by the battle
// scene and handed to the director (`GameAi`), which takes the bases from it
// and puts every unit it creates on its unit layer. It also runs the tips of
// the battle: the guided first battle, the guard warning of stage 2 and the
// warning at the first boss.

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/ui/GestureClock.h"
#include "game/units/BattleMap.h"

namespace engine {
class ParallaxNode;
}
class GameAi;

// The field's backdrop colour: the whole layer, or only some strips of it.
class BackdropLayer : public engine::ColorLayer {
  public:
    static BackdropLayer* create(engine::Color4B color, engine::Size size);
    explicit BackdropLayer(engine::Color4B color) : ColorLayer(color) {}

    void showStripsOnly(bool only, std::vector<engine::Rect> strips) {
        stripsOnly_ = only;
        strips_ = std::move(strips);
    }
    bool showsStripsOnly() const { return stripsOnly_; }
    const std::vector<engine::Rect>& strips() const { return strips_; }
    void draw(engine::Renderer& renderer, const engine::RenderState& state) override;

  private:
    bool stripsOnly_ = false;
    std::vector<engine::Rect> strips_;
};

class Background : public engine::Layer, public BattleMap {
  public:
    static constexpr int kTrackZ = 4;
    // The container scrolls between these multiples of the window height.
    static constexpr float kLowestY = -2.2f;
    static constexpr float kTouchFloor = 0.19f;  // of the window height; the bar lies below
    static constexpr float kTapDistance = 10;
    static constexpr double kFlingTimeLimit = 250;
    static constexpr float kPanTime = 1.8f;
    // Processor-clock microseconds a frame of a gesture stands for: 10000 lets
    // a flick of up to 4 frames fling (t = 200 < 250) while a drag of 5 frames
    // or more does not.
    static constexpr double kClockTicksPerFrame = gesture::kClockTicksPerFrame;
    // The field moves this far per notch of a mouse wheel.
    static constexpr float kWheelStep = 80;

    // Makes a guard of a kind and level for a director; the map positions it.
    using GuardMaker = std::function<engine::Node*(GameAi*, int kind, int level)>;

    static Background* layer();
    Background();
    ~Background() override;
    bool init();

    void onEnter() override;
    void onExit() override;
    // Leaves the backdrop colour out of a frame whose ground holds the whole window.
    void visit(engine::Renderer& renderer, const engine::RenderState& parentState) override;

    // --- what the battle asks of the map ---
    engine::Node* unitLayer() override { return unitLayer_; }
    XTrack* tracks() override { return tracks_; }
    Elements* playerBase() override;
    Elements* enemyBase() override;
    void makeCrater(engine::Vec2 position, bool enemySide) override;
    void tutorial_boos(engine::Vec2 position) override;

    virtual void startAnmCompleted();
    virtual void createFixedEnemy(int kind, engine::Vec2 point);
    // Tutorial steps. Each is a timer's or a tip's: `tip` is the tip that ended
    // and called it, or null when its timer ran it.
    virtual void tutorialShow(engine::Node* tip);
    virtual void tutorial2(engine::Node* tip);
    virtual void tutorial2_2();
    virtual void tutorial3(engine::Node* tip);
    virtual void tutorial3_2();
    virtual void tutorial4(engine::Node* tip);
    virtual void tutorial4_2(engine::Node* tip);
    virtual void tutorial5(engine::Node* tip);
    virtual void tutorial5_2(engine::Node* tip);
    virtual void tutorial6(engine::Node* tip);
    virtual void tutorial6_2(engine::Node* tip);
    virtual void tutorial_fixed(engine::Node* tip);
    virtual void tutorial_fixed_end(engine::Node* tip);
    virtual void tutorial_boos_end(engine::Node* tip);
    virtual engine::Color4B createMap_1();
    virtual engine::Color4B createMap_2();
    virtual engine::Color4B createMap_3();
    virtual engine::Color4B createMap_4();
    virtual engine::Color4B createMap_5();
    virtual engine::Color4B createMap_6();
    virtual void createMap(int n);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    // A notch away from the player looks further up the field, as a drag down would.
    void wheelTurned(float notches);

    // --- for the screens around it and for tests ---
    engine::ParallaxNode* container() const { return container_; }
    engine::Node* mapLayer() const { return mapLayer_; }
    engine::Node* foregroundLayer() const { return foregroundLayer_; }
    engine::Node* basesLayer() const { return basesLayer_; }
    engine::Node* decorationLayer() const { return decorationLayer_; }
    engine::Node* ground() const { return ground_; }
    // L: 3.11 window heights on tall screens, else 3.1.
    double mapLength() const { return mapLength_; }
    engine::Color4B backdropColour() const { return backdrop_; }
    // The colour layer under the ground (null until the field is built).
    BackdropLayer* backdrop() const { return backdropLayer_; }
    // Where a picture drawn later over the field (the build bar's console)
    // hides it whole, asked every frame: the ground and the base's backing
    // are not drawn there.
    void setCoveredByPlate(std::function<engine::Rect()> covered) {
        coveredByPlate_ = std::move(covered);
    }
    // Whether what cannot show is left out: the backdrop where the ground
    // covers it, the field under the plate (on unless a test compares the
    // frames drawn both ways).
    void setLeavesOutHidden(bool leavesOut) { leavesOutHidden_ = leavesOut; }
    bool isDragging() const { return isTouchEnabled(); }
    double flingTime() const { return flingTime_; }
    double flingDistance() const { return flingDistance_; }
    // Who makes the guards: the guard units, unless a test sets its own.
    void setGuardMaker(GuardMaker maker) { guardMaker_ = std::move(maker); }

    // The backdrop colour of map 1..6.
    static engine::Color4B backdropOf(int map);

    // Tags of the tutorial's pieces in the battle scene.
    static constexpr int kMaskTag = 1919;
    static constexpr int kTipTag = 1920;
    static constexpr int kTutorialZ = 99;

  private:
    using Step = void (Background::*)(engine::Node*);
    void buildLayers();
    void buildBases();
    void startPan();
    void enableDragging();
    float clampedY(float y) const;
    GameAi* director() const;
    // Whether the ground's opaque pictures, drawn through `toDesign` (this
    // layer's transform in the walk), hold the whole backdrop; if so, `strips`
    // gets the parts of it (in this layer's space) along the ground's edges.
    bool groundStrips(const engine::AffineTransform& toDesign,
                      std::vector<engine::Rect>& strips) const;
    // --- the moves the tutorial steps are made of ---
    engine::Node* battleScene() const;
    void after(Step step, float seconds);
    void cancel(Step step);
    void addFullMask();
    void removeMask();
    void removeTip();
    void showTip(engine::Node* tip);
    void moveFieldTo(float y, void (Background::*then)());
    void pauseBattle();
    void resumeBattle();

    int keyListener_ = 0;
    engine::ParallaxNode* container_ = nullptr;
    engine::Node* mapLayer_ = nullptr;
    engine::Node* unitLayer_ = nullptr;
    engine::Node* foregroundLayer_ = nullptr;
    engine::Node* basesLayer_ = nullptr;
    engine::Node* decorationLayer_ = nullptr;
    engine::Node* ground_ = nullptr;
    BackdropLayer* backdropLayer_ = nullptr;
    bool leavesOutHidden_ = true;
    std::function<engine::Rect()> coveredByPlate_;
    // What the field's plate hides now, or nothing.
    engine::Rect plateCover() const;
    // A holder for `node` that leaves out what the plate hides.
    engine::Node* underPlate(engine::Node* node);
    XTrack* tracks_ = nullptr;
    engine::Ptr<Elements> playerBase_;
    engine::Ptr<Elements> enemyBase_;
    double mapLength_ = 0;
    engine::Color4B backdrop_{0, 0, 0, 255};
    bool fieldBuilt_ = false;

    engine::Vec2 touchBegin_;
    engine::Vec2 touchEnd_;
    double flingTime_ = 0;
    double flingDistance_ = 0;
    GuardMaker guardMaker_;
    engine::Ptr<engine::Node> bossTip_;
};
