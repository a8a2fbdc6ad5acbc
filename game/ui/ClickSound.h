#pragma once
// The click every button press plays, heard only while the effects volume is
// above 0.

class ClickSound {
  public:
    static constexpr const char* kFile = "sound/btSound_1.mp3";
    static void play();
};
