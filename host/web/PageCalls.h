#pragma once
// The calls the web host makes into its page, written in JavaScript in
// page.js.

extern "C" {

// Copies the save folder out to the browser's storage (one copy at a time).
void ta_copy_save_out();
// Hands the page's visibilitychange and pagehide to ta_page_hidden and
// ta_page_leaving; called once SDL's own listeners are in place.
void ta_listen_to_the_page();
// Tells the page the frames shown and the scene on screen.
void ta_show_the_page(double frames, const char* sceneName);
// The game has started, or asked to quit.
void ta_game_started();
void ta_game_ended();
// 1 when the browser thinks it is online.
int ta_online();
}
