#pragma once
// Sound effects of the battle. They play only while the effects volume (save
// key 10) is above 0.
//
// Stand-in: the engine's audio is not there yet, so this only checks the
// volume and counts what would have played.

#include <string>

bool soundEffectsOn();
void playBattleEffect(const std::string& file);
// Effects requested since start-up (tests and the report read it).
int battleEffectsPlayed();
