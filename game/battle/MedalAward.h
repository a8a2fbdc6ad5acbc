#pragma once
// The one way a medal is granted once its caller has found it earned (the
// battle director's kill counters, weapon placement, the build bar's gem
// refresh, the result panel, the upgrade screen): the owned flag is set, the
// store flushed, and the medal's banner slides in on the scene.

namespace engine {
class Node;
}  // namespace engine
class MedalBanner;
class SaveData;

// Above everything a screen shows, popups included.
inline constexpr int kNewMedalTipZ = 999;

// Grants medal `id` in `save` and puts the banner from `banner` into `scene`
// (either may be null: no banner).
void awardMedal(int id, const SaveData& save, engine::Node* scene, MedalBanner* banner);
