#pragma once
// Whether the home base shows its ad when it next opens: the result panel
// sets it as the player goes back home, the home base reads and clears it
// (as `SpaceStationScene::adSwitch`).

struct HomeAdSwitch {
    static inline bool on = false;
};
