/*
 * Gives null for the medal window, whatever object is passed.
 */
#include "game/shell/StandIn.h"

#include "engine/scene/Layer.h"

engine::Layer* StandIn::medalWindow(engine::Ref*) {
    return nullptr;
}
