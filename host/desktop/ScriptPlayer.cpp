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
    out.position = director_.designToPixel(event.point);
    out.key = event.key;
    return out;
}

bool ScriptPlayer::poll(uint64_t frame, HostEvent& event) {
    const auto& events = script_.events();
    while (next_ < events.size() && events[next_].frame <= frame) {
        const ScriptEvent& e = events[next_++];
        if (e.kind == Kind::Shot) {
            shotsDue_.push_back(e);
            continue;
        }
        event = toHostEvent(e);
        return true;
    }
    return false;
}

std::string ScriptPlayer::untakenShot() const {
    if (!shotsDue_.empty()) return shotsDue_.front().file;
    const auto& events = script_.events();
    for (size_t i = next_; i < events.size(); ++i) {
        if (events[i].kind == Kind::Shot) return events[i].file;
    }
    return {};
}

void ScriptPlayer::frameDrawn(uint64_t frame) {
    for (const ScriptEvent& shot : shotsDue_) {
        if (!screenshot_) {
            ENGINE_LOG_WARN("script line %d: no renderer here can save '%s'", shot.line,
                            shot.file.c_str());
        } else if (!screenshot_(shot.file) && failedShot_.empty()) {
            // The run reports it as it ends, as its one line on stderr.
            failedShot_ = shot.file;
        }
    }
    shotsDue_.clear();
}

}  // namespace host
