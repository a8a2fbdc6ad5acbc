#include "engine/core/HeadlessWindow.h"

namespace engine {

bool HeadlessWindow::poll(HostEvent& event) {
    if (batches_.empty()) return false;
    if (next_ < batches_.front().size()) {
        event = batches_.front()[next_++];
        return true;
    }
    // The batch is done; the next one waits for the next frame.
    batches_.pop_front();
    next_ = 0;
    return false;
}

}  // namespace engine
