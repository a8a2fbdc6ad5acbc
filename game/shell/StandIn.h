#pragma once
// Placeholders for the screens and services the shell places but that come
// with later work: each gives what the scene flow needs from the real one (a
// layer carrying the tag others look it up by, or a call that does nothing)
// and is named after what replaces it, so its callers are easy to find.

#include <functional>

namespace engine {
class Layer;
class Ref;
}  // namespace engine

class StandIn {
  public:
    // Node tags other screens find in the running scene.
    static constexpr int kTagPlayerBag = 791;
    static constexpr int kTagHomeBackground = 792;
    static constexpr int kTagGameAi = 793;
    static constexpr int kTagBattleLayer = 794;
    static constexpr int kTagMiniMap = 795;
    static constexpr int kTagHomeLayer = 1096;

    // Home: the medal window and the options window in its home mode, opened
    // for `target` (the home layer); null until they exist, so nothing opens.
    static engine::Layer* medalWindow(engine::Ref* target);
    static engine::Layer* homeOptionLayer(engine::Ref* target);
    // Battle. The mission title shows nothing but starts the battle when the
    // real one would begin to fade out (box grows 0.4 + 0.2 s, shown 0.8 s,
    // shrinks 0.15 s).
    static engine::Layer* missionTitle(std::function<void()> gameStart);
    static engine::Layer* miniMap();
    static engine::Layer* battleLayer();
    // The options window: null until it exists, so nothing is added.
    static engine::Layer* optionLayer();
};
