#pragma once
// The enemy atlas frames one mission's battle can show: the enemies its waves
// can send (every kind and level their cells can draw), the guards its layout
// can place (both kinds where a guard draws one) and its boss. The battle
// keeps only these of the atlas.

#include <string>
#include <vector>

std::vector<std::string> stageUnitFrames(int mission);
