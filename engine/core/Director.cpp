#include "engine/core/Director.h"

#include "engine/platform/HttpClient.h"

#include <algorithm>

#include "engine/backend/Renderer.h"
#include "engine/core/EngineContext.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/HiddenDraws.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// The action manager steps right after per-frame updates of priority below it.
constexpr int kActionManagerPriority = -1000000;
}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director;
    return *director;
}

Director::Director() : context_(new EngineContext) {
    scheduler_.scheduleUpdate(&actionManager_, kActionManagerPriority, false,
                              [this](float dt) { actionManager_.update(dt); });
    touchDispatcher_.setBlocker([this] { return isInTransition(); });
    backKeyDispatcher_.setBlocker([this] { return isInTransition(); });
    keyDispatcher_.setBlocker([this] { return isInTransition(); });
}

bool Director::isInTransition() const {
    return running_ && running_->isTransition();
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    updateViewport();
}

void Director::setDesignSize(Size points) {
    designSize_ = points;
    updateViewport();
}

void Director::updateViewport() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    float w = designSize_.width * scale_, h = designSize_.height * scale_;
    viewport_ = {(frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h};
}

Vec2 Director::pixelToDesign(Vec2 pixel) const {
    float x = (pixel.x - viewport_.minX()) / scale_;
    float yFromTop = (pixel.y - viewport_.minY()) / scale_;
    return {x, designSize_.height - yFromTop};
}

Vec2 Director::designToPixel(Vec2 point) const {
    return {viewport_.minX() + point.x * scale_,
            viewport_.minY() + (designSize_.height - point.y) * scale_};
}

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    next_ = scene;
}

void Director::showEnteredScene(Scene* scene) {
    entered_ = scene;
    // A scene asked for earlier in this frame still wins.
    if (!next_) next_ = scene;
}

void Director::setNextScene() {
    Ptr<Scene> incoming = std::move(next_);
    next_.reset();
    Ptr<Scene> entered = std::move(entered_);
    bool handOver = incoming->isTransition();
    auto exit = [](Scene* scene) {
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
    };
    // A transition runs the exit of the scene it replaces itself, at its end.
    if (running_ && !handOver) exit(running_.get());
    // Handed over by a transition but replaced within the same frame.
    if (entered && entered != incoming) exit(entered.get());
    running_ = incoming;
    // A scene handed over by a transition has been entered already.
    if (entered != incoming) running_->onEnter();
    running_->onEnterTransitionDidFinish();
    if (!running_->isTransition())
        NotificationCenter::instance().post(kSceneEntered, running_.get());
}

void Director::tick(Renderer* renderer) {
    advance();
    draw(renderer);
}

void Director::advance() {
    // Network replies join the frame on the main thread, before timers run.
    HttpClient::shared().dispatchResponses();
    scheduler_.update(frameInterval_);
    if (next_) setNextScene();
    ++frameCount_;
    // Touches between steps happen in the step count's time unless the main
    // loop, which knows what clock each input runs on, says otherwise.
    touchDispatcher_.setInputTime(frameCount_);
    AutoreleasePool::instance().drain();
}

void Director::draw(Renderer* renderer) {
    if (!renderer) return;
    renderer->setViewport(designSize_, frameSize_, viewport_);
    renderer->beginFrame({0, 0, 0, 255});
    if (running_) {
        // While pictures loaded later wait to be drawn, what lies under an
        // opaque full-screen picture is left out, so nothing waits for them.
        if (renderer->hasUnsettledPictures()) {
            renderer->skipScreenDraws(
                HiddenDraws::count(*running_, *renderer, {{0, 0}, designSize_}));
        }
        running_->visit(*renderer, RenderState{});
    }
    if (overlay_) overlay_->visit(*renderer, RenderState{});
    if (borderPattern_) renderer->fillBorders(borderPattern_.get());
    renderer->endFrame();
    AutoreleasePool::instance().drain();
}

void Director::setOverlay(Node* overlay) {
    if (overlay == overlay_.get()) return;
    Ptr<Node> old = std::move(overlay_);
    overlay_ = overlay;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (overlay_) overlay_->onEnter();
}

void Director::reset() {
    borderPattern_ = nullptr;
    setOverlay(nullptr);
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    touchDispatcher_.clear();
    backKeyDispatcher_.clear();
    keyDispatcher_.clear();
    entered_.reset();
    AutoreleasePool::instance().drain();
    actionManager_.removeAll();
    scheduler_.unscheduleAll();
    scheduler_.scheduleUpdate(&actionManager_, kActionManagerPriority, false,
                              [this](float dt) { actionManager_.update(dt); });
    frameCount_ = 0;
    touchDispatcher_.setInputTime(0);
    stepsPerFrame_ = 1;
    ended_ = false;
    animating_ = true;
}

void Director::startNewContext() {
    reset();
    delete context_;
    context_ = new EngineContext;
}

}  // namespace engine
