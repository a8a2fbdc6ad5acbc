/*
 * Releases a script's events and screenshots by frame number. Polling hands out one event per call
 * and moves the screenshots that are due into a queue; once the frame is drawn, that queue is
 * worked off. Both cursors only move forward, so an entry with a lower frame number placed after a
 * higher one waits behind it.
 */
#include "host/desktop/ScriptPlayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace host {

using engine::HostEvent;
using Kind = ScriptEvent::Kind;

ScriptPlayer::ScriptPlayer(InputScript script, engine::Director& director)
    : script_(std::move(script)), director_(director) {}

HostEvent ScriptPlayer::toHostEvent(const ScriptEvent& event) const {
    static const std::pair<Kind, HostEvent::Type> kTypes[] = {
        {Kind::Down, HostEvent::Type::TouchDown},
        {Kind::Move, HostEvent::Type::TouchMove},
        {Kind::Up, HostEvent::Type::TouchUp},
        {Kind::Back, HostEvent::Type::Back},
        {Kind::Quit, HostEvent::Type::Quit},
        {Kind::Background, HostEvent::Type::Background},
        {Kind::Foreground, HostEvent::Type::Foreground},
        {Kind::Key, HostEvent::Type::Key},
    };
    HostEvent out;
    for (auto [kind, type] : kTypes) {
        if (kind == event.kind) out.type = type;
    }
    // The script's points are in design units; the conversion is done at each event, with the
    // director's mapping of that moment.
    out.position = director_.designToPixel(event.point);
    out.key = event.key;
    return out;
}

bool ScriptPlayer::poll(uint64_t frame, HostEvent& event) {
    const auto& shots = script_.shots();
    // With shots at frames 10, 10 and 12, polling frame 10 queues two and leaves nextShot_ at 2.
    // The queue points into the script's own list, which must therefore stay unchanged.
    while (nextShot_ < shots.size() && shots[nextShot_].frame <= frame)
        shotsDue_.push_back(&shots[nextShot_++]);
    const auto& events = script_.events();
    if (next_ < events.size() && events[next_].frame <= frame) {
        event = toHostEvent(events[next_++]);
        return true;
    }
    return false;
}

std::string ScriptPlayer::untakenShot() const {
    // Queued shots precede those at nextShot_, so the queue's front is the earliest one untaken.
    if (!shotsDue_.empty()) return shotsDue_.front()->file;
    const auto& shots = script_.shots();
    return nextShot_ < shots.size() ? shots[nextShot_].file : std::string();
}

void ScriptPlayer::frameDrawn(uint64_t frame) {
    size_t taken = 0;
    for (; taken < shotsDue_.size(); ++taken) {
        // Each save takes a while; a quit signal is not kept waiting for the rest.
        if (stopShots_ && stopShots_()) break;
        const ScriptShot& shot = *shotsDue_[taken];
        // Without a hook the shot is warned about and still counts as dealt with, so it does not
        // stay queued.
        if (!screenshot_) {
            // The hook runs before failedShot_ is tested below: after one failure the remaining
            // shots are still tried, and the first failed name is kept.
            ENGINE_LOG_WARN("script line %u: no renderer here can save '%s'", shot.line,
                            shot.file.c_str());
        } else if (!screenshot_(shot) && failedShot_.empty()) {
            // The run reports it as it ends, as its one line on stderr.
            failedShot_ = shot.file;
        }
    }
    // What a stop left untaken stays due, so the run's end names it.
    shotsDue_.erase(shotsDue_.begin(), shotsDue_.begin() + static_cast<std::ptrdiff_t>(taken));
}

}  // namespace host
