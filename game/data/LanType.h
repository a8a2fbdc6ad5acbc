#pragma once
// The languages of the game's texts; the value is also the slot of a text row
// that holds the language (see Texts) and what save key 8 stores.

enum Lan_Type {
    LAN_ENGLISH = 0,
    LAN_CHINESE = 1,
};
