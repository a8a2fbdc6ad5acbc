#pragma once
// A clipped, paged, vertically scrolling list: the stage list, the medal list
// and the help pages. The pages sit one below the other in a container that
// follows the finger; a release at least 20 points from where the touch began
// snaps to a page chosen from the gesture's length and speed, and anything
// outside the clip rectangle is not drawn.
//
// A page step is H − offset points, so several pages can be visible at once;
// the list never scrolls past the page that shows the last entries at the
// bottom (page count − 4). The gesture's speed is measured in the frames the
// touch lasted, each standing for a share of processor-clock ticks
// (GestureClock.h), so a replayed drag lands on the same page on any machine.

#include <vector>

#include "engine/scene/Layer.h"

class ScrollLayerEx : public engine::Layer {
  public:
    // Releases closer than this to the touch start leave the list where it was
    // dragged.
    static constexpr float kSnapDistance = 20;
    static constexpr int kCreatedPriority = -128;
    // Seconds a page turned by the wheel takes to slide.
    static constexpr float kWheelDuration = 0.25f;

    // pages are shown top to bottom; the clip rectangle is in the layer's own
    // space.
    static ScrollLayerEx* layerWithLayers(const std::vector<engine::Layer*>& pages, float offset,
                                          int clipX, int clipY, int clipWidth, int clipHeight,
                                          bool vertical, int pageSize);

    ScrollLayerEx();

    // Scrolls so that `page` (1-based) is at the top: mode 1 eases with
    // back-out, any other mode with exponential-out.
    void moveToPage(int page, float duration, int mode);
    virtual void setTouchRange(float minX, float maxX, float maxY, float minY);
    // False stops touches; true takes them first among the layers (priority 0)
    // and swallows them, unlike at creation, where the list shares them.
    void setTouchEnabled(bool enabled);

    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    // Screens lower the count so that the list stops at its last full view.
    void setPageCount(int count) { pageCount_ = count; }
    engine::Layer* getContainer() const { return container_; }
    // In units of 200 processor-clock ticks, as measured by the last release.
    long getLastGestureTime() const { return lastGestureTime_; }

    // Whether a design point lies inside the list's view (its clip rectangle).
    bool showsPoint(engine::Vec2 worldPoint) const;
    // The mouse wheel over the list turns its pages, one a notch.
    void onEnter() override;
    void onExit() override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    void visit(engine::Renderer& renderer, const engine::RenderState& parentState) override;

  private:
    bool initWithLayers(const std::vector<engine::Layer*>& pages, float offset, int clipX,
                        int clipY, int clipWidth, int clipHeight, bool vertical, int pageSize);
    bool inTouchRange(engine::Vec2 point) const;
    void wheelTurned(engine::Vec2 point, float notches);
    float pageStep() const { return -verticalStep_; }
    int lastPage() const;
    int targetPage(float distance, long gestureTime) const;
    float snapDuration(float distance, long gestureTime, int target) const;
    void snap(const engine::Touch& touch);

    engine::Layer* container_ = nullptr;  // a child
    float verticalStep_ = 0;
    float horizontalStep_ = 0;
    int currentPage_ = 1;
    engine::Vec2 touchStart_;
    float minX_ = 0, maxX_ = 0, maxY_ = 0, minY_ = 0;
    int clipX_ = 0, clipY_ = 0, clipWidth_ = 0, clipHeight_ = 0;
    long lastGestureTime_ = 0;
    int pageSize_ = 0;
    int pageCount_ = 0;
    bool vertical_ = true;
    int wheelListener_ = 0;
};
