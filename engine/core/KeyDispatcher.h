#pragma once
// The keys and the mouse wheel of a desktop, for the screens that offer
// shortcuts; what a key means is the screen's business. Listeners hear every
// press in the order they were added; one added during a press waits for the
// next, one removed hears nothing more. Ignored while the blocker says so
// (the director blocks during transitions, as for touches).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// The keys the game gives a meaning; the window reports no others. A game
// controller's buttons arrive as these too (SdlControllers.h).
enum class Key : uint8_t { Space, F, Up, Down, Left, Right, Enter };

class KeyDispatcher {
  public:
    struct Listener {
        std::function<void(Key key)> keyPressed;
        // `point` in design points; `notches` > 0 when the wheel turns away from the player.
        std::function<void(Vec2 point, float notches)> wheelTurned;
    };

    KeyDispatcher() = default;
    KeyDispatcher(const KeyDispatcher&) = delete;
    KeyDispatcher& operator=(const KeyDispatcher&) = delete;

    // Returns the id to remove it by.
    int add(Listener listener);
    void remove(int id);
    void clear();
    void setBlocker(std::function<bool()> blocked) { blocked_ = std::move(blocked); }

    void keyPressed(Key key);
    void wheelTurned(Vec2 point, float notches);

  private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    template <class Call>
    void each(const Call& call);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::function<bool()> blocked_;
    int nextId_ = 1;
};

}  // namespace engine
