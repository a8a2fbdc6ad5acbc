#pragma once
// The save data a title screen prepares before anything reads it: the new-game
// defaults (what `MainMenuScene::initializeGameData` writes) and the start-up
// decision between a first start, a save from a version without energy, and a
// save that needs nothing. The clock is a parameter so callers and tests pass
// the moment themselves.

#include "game/data/SaveKeys.h"

class SaveSetup {
  public:
    enum class Start {
        First,    // save key 0 is 0: every default written, and the language and
                  // volumes where the save has none
        Upgrade,  // save key 102 was not 100: energy filled, its time stamp set
        Ready,    // nothing written
    };

    // Writes every new-game value in its fixed order, energy's reference moment
    // being `now`, then flushes the settings store. False when the flush failed.
    static bool writeNewGameDefaults(double now);

    // The title's save set-up. The upgrade path does not flush: the title
    // flushes once after its set-up.
    static Start prepareAtStart(double now);

    // Whether the save holds a value for the key at all.
    static bool holds(KEYS key);
};
