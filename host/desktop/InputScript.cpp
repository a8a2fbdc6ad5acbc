#include "host/desktop/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/platform/BoundedRead.h"

namespace host {

namespace {

using Kind = ScriptEvent::Kind;

// What follows the frame number on a line.
enum class Arguments { None, Point, File };

struct EventSyntax {
    Kind kind;
    Arguments arguments;
    bool isTap = false;
};

const std::map<std::string, EventSyntax>& syntax() {
    static const std::map<std::string, EventSyntax> table = {
        {"tap", {Kind::Down, Arguments::Point, true}},
        {"down", {Kind::Down, Arguments::Point}},
        {"move", {Kind::Move, Arguments::Point}},
        {"up", {Kind::Up, Arguments::Point}},
        {"back", {Kind::Back, Arguments::None}},
        {"shot", {Kind::Shot, Arguments::File}},
        {"quit", {Kind::Quit, Arguments::None}},
        {"background", {Kind::Background, Arguments::None}},
        {"foreground", {Kind::Foreground, Arguments::None}},
    };
    return table;
}

template <class T>
bool parseWhole(const std::string& text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

#if !defined(__cpp_lib_to_chars)
// libc++ before 17 has no floating-point from_chars. strtof reads the same
// numbers, once what from_chars refuses is refused first: a leading '+' or
// space, and the hex form. The host sets no locale, so '.' is the point.
bool parseWhole(const std::string& text, float& value) {
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xX") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}
#endif

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Reads one line's event(s) into `out`; returns what is wrong with it, if anything.
std::string parseLine(const std::vector<std::string>& w, int line, std::vector<ScriptEvent>& out) {
    ScriptEvent event;
    event.line = line;
    if (!parseWhole(w[0], event.frame)) return "'" + w[0] + "' is not a frame number";
    if (w.size() < 2) return "an event must follow the frame number";
    auto found = syntax().find(w[1]);
    if (found == syntax().end()) return "unknown event '" + w[1] + "'";
    const EventSyntax& s = found->second;
    event.kind = s.kind;

    size_t wanted = s.arguments == Arguments::Point ? 4 : s.arguments == Arguments::File ? 3 : 2;
    if (w.size() < wanted) {
        return w[1] + (s.arguments == Arguments::Point ? " needs X and Y" : " needs a file name");
    }
    if (w.size() > wanted) return "too many values after " + w[1];
    if (s.arguments == Arguments::Point) {
        if (!parseWhole(w[2], event.point.x) || !parseWhole(w[3], event.point.y) ||
            !std::isfinite(event.point.x) || !std::isfinite(event.point.y)) {
            return "X and Y must be numbers, not '" + w[2] + " " + w[3] + "'";
        }
    }
    if (s.arguments == Arguments::File) event.file = w[2];
    out.push_back(event);
    if (s.isTap) {
        event.kind = Kind::Up;
        ++event.frame;
        out.push_back(event);
    }
    return {};
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    InputScript script;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        auto w = words(line);
        if (w.empty()) continue;
        std::string problem = parseLine(w, lineNumber, script.events_);
        if (!problem.empty()) {
            error = source + ":" + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    // A pipe (--script /dev/stdin) can be read only once: the caller keeps
    // what this returns rather than reading the path again.
    std::string text, why;
    const engine::ReadStatus status =
        engine::readBounded(path, kMaxBytes, engine::FileKinds::RegularOrPipes, text, why);
    if (status == engine::ReadStatus::Missing) why = "no such file";
    if (status != engine::ReadStatus::Read) {
        error = "cannot read the script '" + path + "'" + (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    return parse(text, path, error);
}

void InputScript::addShot(uint64_t frame, const std::string& file) {
    ScriptEvent shot;
    shot.frame = frame;
    shot.kind = ScriptEvent::Kind::Shot;
    shot.file = file;
    auto after = std::upper_bound(events_.begin(), events_.end(), frame,
                                  [](uint64_t f, const ScriptEvent& e) { return f < e.frame; });
    events_.insert(after, std::move(shot));
}

bool InputScript::hasShots() const {
    return std::any_of(events_.begin(), events_.end(),
                       [](const ScriptEvent& e) { return e.kind == ScriptEvent::Kind::Shot; });
}

}  // namespace host
