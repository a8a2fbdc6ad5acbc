#pragma once
// A replayable input script: one event a line, `FRAME tap X Y`, `FRAME down X Y`,
// `FRAME move X Y`, `FRAME up X Y`, `FRAME back`, `FRAME background`,
// `FRAME foreground`, `FRAME key KEY` (up, down, left, right, enter, space or f: the keyboard's
// and a game controller's keys), `FRAME shot FILE.png` or `FRAME quit`, with X and Y in design
// points (origin bottom left). Frames count from 0, the first frame the program runs; a tap is a
// down at FRAME and an up at the next frame. Blank lines and # comments are allowed. Events are
// kept in frame order, lines of the same frame in the order written.
//
// A script costs about what it says: each event is a small fixed record (a tap
// two of them) and screenshots, the only events holding text, are kept apart
// and limited in number. A script's screenshot names a PNG inside the folder
// its shots are written to: a relative name ending in .png with no ".." in it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/KeyDispatcher.h"

namespace host {

struct ScriptEvent {
    enum class Kind : uint8_t { Down, Move, Up, Back, Background, Foreground, Key, Quit };
    uint64_t frame = 0;
    engine::Vec2 point;
    uint32_t line = 0;  // where it was written, for messages
    Kind kind = Kind::Quit;
    engine::Key key = engine::Key::Space;  // Key: which
};

struct ScriptShot {
    uint64_t frame = 0;
    std::string file;
    uint32_t line = 0;             // 0: asked for on the command line
    bool fromCommandLine = false;  // its name is the user's own, not confined to a folder
};

class InputScript {
  public:
    // Errors name the source and the line: "taps.txt:3: unknown event 'jump'".
    static std::optional<InputScript> parse(const std::string& text, const std::string& source,
                                            std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);
    // No script is this long; a stream without end (/dev/zero) stops here.
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
    // Each screenshot is a PNG to encode and save while the run waits.
    static constexpr size_t kMaxShots = 1000;
    static constexpr size_t kMaxShotsPerFrame = 8;

    const std::vector<ScriptEvent>& events() const { return events_; }
    // In frame order, those of one frame in the order asked for.
    const std::vector<ScriptShot>& shots() const { return shots_; }
    // A screenshot of frame `frame` named on the command line; empty, or what
    // is wrong when it would pass one of the limits above.
    std::string addShot(uint64_t frame, const std::string& file);
    bool hasShots() const { return !shots_.empty(); }

    // What is wrong with a script's screenshot name; empty when it is fine.
    static std::string shotNameProblem(const std::string& name);

  private:
    std::string addShot(ScriptShot shot);

    std::vector<ScriptEvent> events_;
    std::vector<ScriptShot> shots_;
};

}  // namespace host
