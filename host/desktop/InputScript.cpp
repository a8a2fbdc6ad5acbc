/*
 * Turns script text into two lists ordered by frame, one of input events and one of screenshots.
 * parse() splits each line into words and looks the second one up in kSyntax, whose row decides
 * how many words must follow and whether the line becomes one event, two events or a shot. It
 * stops at the first bad line with a "source:line: problem" message and returns no partial script.
 * load() puts a bounded file read in front of parse(), and each shot, whatever its origin, passes
 * through addShot(), which keeps the order and the limits.
 */
#include "host/desktop/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/platform/BoundedRead.h"

namespace host {

namespace {

using Kind = ScriptEvent::Kind;

// What follows the frame number on a line.
enum class Arguments { None, Point, File, KeyName };

struct EventSyntax {
    std::string_view name;
    Kind kind;
    Arguments arguments;
    bool isTap = false;
    bool isShot = false;
};

// The Quit kind in the "shot" row never reaches an event: parse() branches on isShot before it
// reads `kind`. "tap" is listed as Down because parse() adds the matching Up itself.
constexpr std::array<EventSyntax, 10> kSyntax{{
    {"tap", Kind::Down, Arguments::Point, true},
    {"down", Kind::Down, Arguments::Point},
    {"move", Kind::Move, Arguments::Point},
    {"up", Kind::Up, Arguments::Point},
    {"back", Kind::Back, Arguments::None},
    {"shot", Kind::Quit, Arguments::File, false, true},
    {"quit", Kind::Quit, Arguments::None},
    {"background", Kind::Background, Arguments::None},
    {"foreground", Kind::Foreground, Arguments::None},
    {"key", Kind::Key, Arguments::KeyName},
}};

// Matched exactly, so "Up" or "ENTER" is an unknown key.
constexpr std::pair<std::string_view, engine::Key> kKeyNames[] = {
    {"up", engine::Key::Up},       {"down", engine::Key::Down},   {"left", engine::Key::Left},
    {"right", engine::Key::Right}, {"enter", engine::Key::Enter}, {"space", engine::Key::Space},
    {"f", engine::Key::F}};

// Succeeds only if the number fills the whole word: "12x" fails, and so does a value too large for
// T. For an unsigned T such as the frame number "-1" fails as well, rather than wrapping round.
template <class T>
bool parseWhole(std::string_view text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

#if !defined(__cpp_lib_to_chars)
// libc++ before 17 has no floating-point from_chars. strtof reads the same
// numbers, once what from_chars refuses is refused first: a leading '+' or
// space, and the hex form. The host sets no locale, so '.' is the point.
bool parseWhole(std::string_view view, float& value) {
    // strtof() needs a terminating zero, which a view into the script text does not have, hence
    // the copy.
    const std::string text(view);
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xX") != std::string::npos)
        return false;
    // Cleared first because strtof() sets errno on a range error but never resets it.
    errno = 0;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}
#endif

// '\r' counts as a space, so scripts with CRLF line ends parse the same way. '\n' is missing
// because parse() has already split on it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words of a line before its comment; at most `room`, and whether there were more.
size_t words(std::string_view line, std::array<std::string_view, 5>& out, bool& more) {
    // '#' starts a comment even inside a word: "5 shot a#b.png" is read as "5 shot a". Without a
    // '#', find() gives npos and substr() keeps the whole line.
    line = line.substr(0, line.find('#'));
    size_t count = 0;
    more = false;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size()) break;
        size_t end = i;
        while (end < line.size() && !isSpace(line[end])) ++end;
        // Checked only once another word has been found, so exactly five words leave `more` false
        // and a sixth sets it.
        if (count == out.size()) {
            more = true;
            break;
        }
        out[count++] = line.substr(i, end - i);
        i = end;
    }
    return count;
}

std::string quoted(std::string_view text) {
    std::string out(1, '\'');
    out.append(text);
    out.push_back('\'');
    return out;
}

bool endsWithPng(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

}  // namespace

// `name` must not be empty, because front() is read at once. parse() meets this, as words() never
// yields an empty word.
std::string InputScript::shotNameProblem(const std::string& name) {
    if (name.front() == '/')
        return "a screenshot is named inside its folder, not by an absolute path";
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string_view part(name.data() + start, slash - start);
        // Whole path parts are compared, so "a..b.png" is allowed and "a/../b.png" is refused.
        if (part == "..") return "a screenshot stays inside its folder: no '..'";
        start = slash + 1;
    }
    if (!endsWithPng(name) || name.back() == '/') return "a screenshot's name ends in .png";
    return {};
}

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    InputScript script;
    // One record a line at most (two for a tap): reserve for the lines, not by doubling.
    script.events_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const std::string_view all(text);
    uint32_t lineNumber = 0;
    // Captures lineNumber by reference, so the message names the line being read at the time of
    // the failure.
    auto fail = [&](const std::string& problem) {
        error = source + ":" + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    };
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(start, end - start);
        // For a last line without '\n' this steps past the end and stops the loop. A final '\n'
        // adds no extra empty line.
        start = end + 1;
        // Blank and comment lines are counted too, so the numbers agree with a text editor's.
        ++lineNumber;

        std::array<std::string_view, 5> w;
        bool more = false;
        const size_t count = words(line, w, more);
        if (count == 0) continue;
        ScriptEvent event;
        event.line = lineNumber;
        if (!parseWhole(w[0], event.frame)) return fail(quoted(w[0]) + " is not a frame number");
        if (count < 2) return fail("an event must follow the frame number");
        const auto found = std::find_if(kSyntax.begin(), kSyntax.end(),
                                        [&](const EventSyntax& s) { return s.name == w[1]; });
        if (found == kSyntax.end()) return fail("unknown event " + quoted(w[1]));
        const EventSyntax& s = *found;
        const std::string name(s.name);
        // Counts the frame number and the event's name as well: "10 tap 5 6" has four words, "10
        // back" two.
        const size_t wanted = s.arguments == Arguments::Point  ? 4
                              : s.arguments == Arguments::None ? 2
                                                               : 3;
        if (count < wanted)
            return fail(name + (s.arguments == Arguments::Point  ? " needs X and Y"
                                : s.arguments == Arguments::File ? " needs a file name"
                                                                 : " needs a key name"));
        if (count > wanted || more) return fail("too many values after " + name);
        if (s.arguments == Arguments::Point) {
            // Parsing alone is not enough, since "inf" and "nan" are valid float text.
            if (!parseWhole(w[2], event.point.x) || !parseWhole(w[3], event.point.y) ||
                !std::isfinite(event.point.x) || !std::isfinite(event.point.y)) {
                return fail("X and Y must be numbers, not '" + std::string(w[2]) + " " +
                            std::string(w[3]) + "'");
            }
        }
        if (s.arguments == Arguments::KeyName) {
            const auto key = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                          [&](const auto& k) { return k.first == w[2]; });
            if (key == std::end(kKeyNames)) return fail("unknown key " + quoted(w[2]));
            event.key = key->second;
        }
        // A shot goes into its own list, and the `continue` below keeps it out of events_.
        if (s.isShot) {
            ScriptShot shot{event.frame, std::string(w[2]), lineNumber, false};
            if (std::string problem = shotNameProblem(shot.file); !problem.empty())
                return fail(problem + ", not " + quoted(shot.file));
            if (std::string problem = script.addShot(std::move(shot)); !problem.empty())
                return fail(problem);
            continue;
        }
        event.kind = s.kind;
        script.events_.push_back(event);
        // "10 tap 5 6" is stored as Down at frame 10 and Up at frame 11, with the same point and
        // script line.
        if (s.isTap) {
            event.kind = Kind::Up;
            ++event.frame;
            script.events_.push_back(event);
        }
    }
    // Lines may come in any frame order. The sort must be stable so that events of one frame keep
    // their script order: "10 tap 1 1" followed by "11 down 2 2" has to release the first touch
    // before the second begins.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    script.events_.shrink_to_fit();
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    // A pipe (--script /dev/stdin) can be read only once: the caller keeps
    // what this returns rather than reading the path again.
    std::string text, why;
    const engine::ReadStatus status =
        engine::readBounded(path, kMaxBytes, engine::FileKinds::RegularOrPipes, text, why);
    if (status == engine::ReadStatus::Missing) why = "no such file";
    // Any status but Read ends here, so parse() never sees text from a failed read. `why` may be
    // empty, and then the colon is left out.
    if (status != engine::ReadStatus::Read) {
        error = "cannot read the script '" + path + "'" + (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    return parse(text, path, error);
}

std::string InputScript::addShot(uint64_t frame, const std::string& file) {
    return addShot(ScriptShot{frame, file, 0, true});
}

std::string InputScript::addShot(ScriptShot shot) {
    if (shots_.size() >= kMaxShots)
        return "more than " + std::to_string(kMaxShots) + " screenshots in one run";
    // shots_ is always sorted by frame, and upper_bound() finds the place behind the shots of the
    // same frame, so those keep the order they were added in. With frames 3, 5, 5, 9 a new 5 goes
    // to index 3, and the count below finds two already there.
    auto after = std::upper_bound(shots_.begin(), shots_.end(), shot.frame,
                                  [](uint64_t f, const ScriptShot& s) { return f < s.frame; });
    const auto sameFrame = std::count_if(
        shots_.begin(), after, [&](const ScriptShot& s) { return s.frame == shot.frame; });
    if (static_cast<size_t>(sameFrame) >= kMaxShotsPerFrame)
        return "more than " + std::to_string(kMaxShotsPerFrame) + " screenshots of frame " +
               std::to_string(shot.frame);
    // Both limits are checked before this, so a refused shot leaves the list unchanged. `shot` is
    // moved from here and must not be read afterwards.
    shots_.insert(after, std::move(shot));
    return {};
}

}  // namespace host
