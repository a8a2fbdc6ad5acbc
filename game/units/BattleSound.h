#pragma once
// Sound effects of the battle. They play only while the effects volume (save
// key 10) is above 0.

#include <string>

bool soundEffectsOn();
void playBattleEffect(const std::string& file);
// Effects played since start-up (tests and the report read it).
int battleEffectsPlayed();
