#pragma once
// What the built-in player reads off a running battle before it decides: the
// bar's gold and buttons, the weapons and supports in hand, and where the
// enemies stand in the window. Reading only; nothing here changes the game.

#include "host/desktop/PlayPolicy.h"

class GameAi;
class PlayerBagLayer;

namespace host {

BattleSight senseBattle(GameAi& director, PlayerBagLayer& bar);

}  // namespace host
