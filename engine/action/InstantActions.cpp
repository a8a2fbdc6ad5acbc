/*
 * Each execute makes a single change to the node the action runs on, and does nothing when there
 * is no target.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return makeAutoreleased<Show>();
}
void Show::execute() {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}
void Hide::execute() {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return makeAutoreleased<ToggleVisibility>();
}
void ToggleVisibility::execute() {
    // Visibility is read when the step runs, not at creation, so two toggles in a row cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) {
    return makeAutoreleased<Place>(position);
}
void Place::execute() {
    // The position was fixed at creation, wherever the node is by now.
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAutoreleased<RemoveSelf>(cleanup);
}
void RemoveSelf::execute() {
    // The node may be destroyed by this; touch nothing of it afterwards.
    if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace engine
