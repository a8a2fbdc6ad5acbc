#pragma once
// The one way a medal is granted once its caller has found it earned (the
// battle director's kill counters, weapon placement, the build bar's gem
// refresh, the result panel, the upgrade screen): the owned flag is set and
// the store flushed. The caller then puts the medal's banner up on its scene.

class SaveData;

// Above everything a screen shows, popups included.
inline constexpr int kNewMedalTipZ = 999;

// Grants medal `id` in `save`; false, and nothing stored, for an id no medal has.
bool awardMedal(int id, const SaveData& save);
