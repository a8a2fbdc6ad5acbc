#pragma once
// The state of one fire support inside the battle director (`GameAi`), which
// holds three, in support order: 0 the super tank, 1 the missile barrage,
// 2 the freeze. The support panel asks the director whether one is running.

struct FireSupport {
    bool started = false;
    float remaining = 0;  // missiles left, or freeze ticks left
    int tick = 0;         // seconds since the last missile

    // The tick is set when a missile barrage starts.
    void reset() {
        started = false;
        remaining = 0;
    }
};
