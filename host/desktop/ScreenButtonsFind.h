/*
 * Searches a node tree in drawing-independent, depth-first order, testing the root itself before
 * its children.
 */
#pragma once
// The tree walk behind findNode (ScreenButtons.h).

#include "engine/scene/Node.h"

namespace host {

template <class T, class Wanted>
T* findNode(engine::Node* root, Wanted wanted) {
    if (!root) return nullptr;
    if (auto* node = dynamic_cast<T*>(root); node && wanted(*node)) return node;
    for (const auto& child : root->children()) {
        // `wanted` is copied for each child, so a predicate that gathers results must capture them
        // by reference.
        if (T* found = findNode<T>(child.get(), wanted)) return found;
    }
    return nullptr;
}

}  // namespace host
