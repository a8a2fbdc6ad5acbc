#pragma once
// The game in a browser page, from main() to the page going away: the same
// AppShell, window host and main loop as the desktop and the phone, with the
// page's places for things. The assets are the page's preloaded files, the
// save is in the browser's storage (WebSave), the first start takes the
// browser's language (or the page's ?lang=), and the browser calls the frame
// loop once per animation frame (WebPacer says which of those run a frame).

#include <optional>

#include "game/data/LanType.h"

namespace host {

struct WebLaunch {
    static constexpr int kStages = 50;
    std::optional<Lan_Type> language;  // asked for by the page; else the save's or the browser's
    int stage = 0;                     // 1..kStages starts in that stage's battle
    int speed = 1;                     // battle speed of every battle: 1, 2 or 4
};

// Starts the game and hands its loop to the browser. Returns only when the
// game could not start, with the exit status.
int runWebGame(const WebLaunch& launch);

// The page is out of sight: the game goes to the background at once (the
// browser stops animation frames now) and the save is copied out.
void webPageHidden();
// The page is being left or reloaded: the save is written and copied out.
void webPageLeaving();

}  // namespace host
