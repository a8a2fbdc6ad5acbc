#pragma once
// Delivers the back key to every registered handler, in the order they
// registered. Layers of the running scene register while they are on screen;
// the game decides which of them acts (its top window) through its own window
// stack. The same safety as touches: handlers added during a press wait for the
// next one, handlers removed see nothing more. Ignored while the blocker says so.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class BackKeyHandler {
  public:
    virtual ~BackKeyHandler() = default;
    virtual void backKeyPressed() = 0;
};

class BackKeyDispatcher {
  public:
    BackKeyDispatcher() = default;
    BackKeyDispatcher(const BackKeyDispatcher&) = delete;
    BackKeyDispatcher& operator=(const BackKeyDispatcher&) = delete;

    // Registering a handler twice keeps its first place.
    void addHandler(BackKeyHandler* handler);
    void removeHandler(BackKeyHandler* handler);
    bool hasHandler(const BackKeyHandler* handler) const;
    void clear();
    void setBlocker(std::function<bool()> blocked) { blocked_ = std::move(blocked); }

    void dispatch();

  private:
    struct Entry {
        BackKeyHandler* handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    std::function<bool()> blocked_;
};

}  // namespace engine
