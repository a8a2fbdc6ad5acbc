#pragma once
// A replayable input script: one event a line, `FRAME tap X Y`, `FRAME down X Y`,
// `FRAME move X Y`, `FRAME up X Y`, `FRAME back`, `FRAME background`,
// `FRAME foreground`, `FRAME key KEY` (up, down, left, right, enter, space or f: the keyboard's
// and a game controller's keys), `FRAME shot FILE.png` or `FRAME quit`, with X and Y in design
// points (origin bottom left). Frames count from 0, the first frame the program runs; a tap is a
// down at FRAME and an up at the next frame. Blank lines and # comments are allowed. Events are
// kept in frame order, lines of the same frame in the order written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/KeyDispatcher.h"

namespace host {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, Background, Foreground, Key, Shot, Quit };
    uint64_t frame = 0;
    Kind kind = Kind::Quit;
    engine::Vec2 point;
    std::string file;  // the screenshot's
    engine::Key key = engine::Key::Space;
    int line = 0;  // where it was written, for messages
};

class InputScript {
  public:
    // Errors name the source and the line: "taps.txt:3: unknown event 'jump'".
    static std::optional<InputScript> parse(const std::string& text, const std::string& source,
                                            std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);
    // No script is this long; a stream without end (/dev/zero) stops here.
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;

    const std::vector<ScriptEvent>& events() const { return events_; }
    // A screenshot of frame `frame`, kept in frame order after that frame's other events.
    void addShot(uint64_t frame, const std::string& file);
    bool hasShots() const;

  private:
    std::vector<ScriptEvent> events_;
};

}  // namespace host
