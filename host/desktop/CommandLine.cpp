/*
 * Turns the program's arguments into a CommandLine by way of a table that maps each flag to a
 * setter, which checks the value and stores it or returns an error text. parseCommandLine walks
 * the arguments, stops at the first error, and checks combinations of flags only after all have
 * been applied. Loading the input script is a separate, later step, loadScript, so parsing itself
 * opens no file. The remaining functions produce text for the user: messages kept on one line, the
 * version and the help.
 */
#include "host/desktop/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "host/desktop/FrameLimits.h"

namespace host {

namespace {

// Accepts plain decimal digits and nothing else. from_chars takes no leading space or sign for an
// unsigned type and reports overflow as an error, and the comparison of end rejects leftovers such
// as the "px" of "12px".
std::optional<uint64_t> parseNumber(const std::string& text) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::optional<engine::Size> parseSize(const std::string& text) {
    // Splits at the first lower-case x: "800x600" gives 800 and 600, while "800x600x2" fails
    // because "600x2" is not a number.
    size_t x = text.find('x');
    if (x == std::string::npos) return {};
    auto w = parseNumber(text.substr(0, x));
    auto h = parseNumber(text.substr(x + 1));
    // The limit is tested on the whole numbers, before they are turned into floats.
    if (!w || !h || !frameFits(*w, *h)) return {};
    return engine::Size(static_cast<float>(*w), static_cast<float>(*h));
}

// Applies a flag's value; returns what was wrong with it, or nothing.
using Setter = std::function<std::string(CommandLine&, const std::string&)>;

// takesValue tells the parser whether to use up a value. Setters of flags without one are called
// with an empty string and ignore it.
struct Flag {
    bool takesValue;
    Setter set;
};

// Writes the field only after the value has passed, so a rejected one leaves the default in place.
// The message knows just two cases, so callers pass a minimum of 0 or 1.
std::string setNumber(uint64_t& field, const std::string& flag, const std::string& value,
                      uint64_t minimum) {
    auto number = parseNumber(value);
    if (!number || *number < minimum) {
        return flag + " wants a whole number" + (minimum > 0 ? " of at least 1" : "") + ", not '" +
               value + "'";
    }
    field = *number;
    return {};
}

// An empty name is a mistake (an unset shell variable), never "the default place".
std::string setPath(std::string& field, const std::string& flag, const std::string& value) {
    // Catches "--report=" and a quoted empty argument alike, since both reach the setter as an
    // empty string.
    if (value.empty()) return flag + " wants a name, not an empty one";
    field = value;
    return {};
}

// Built once, on the first call, and shared afterwards. The keys carry their leading dashes
// because the parser looks words up as typed. A new flag needs a row here and a line in usage.
const std::map<std::string, Flag>& flags() {
    static const std::map<std::string, Flag> table = {
        {"--data-dir",
         {true, [](CommandLine& c,
                   const std::string& v) { return setPath(c.dataDir, "--data-dir", v); }}},
        {"--headless",
         {false,
          [](CommandLine& c, const std::string&) {
              c.headless = true;
              return std::string{};
          }}},
        {"--frames",
         {true, [](CommandLine& c,
                   const std::string& v) { return setNumber(c.frames, "--frames", v, 1); }}},
        {"--seed",
         {true,
          [](CommandLine& c, const std::string& v) {
              // Read into a local first, so that c.seed is assigned only when a valid number was
              // given. Zero is a valid seed, hence the minimum of 0.
              uint64_t seed = 0;
              std::string error = setNumber(seed, "--seed", v, 0);
              if (error.empty()) c.seed = seed;
              return error;
          }}},
        {"--size",
         {true,
          [](CommandLine& c, const std::string& v) {
              auto size = parseSize(v);
              // The last pair in the message is the tallest frame allowed at full width, worked
              // out from the pixel limit so that it follows the constants.
              if (!size)
                  return "--size wants WIDTHxHEIGHT in pixels, at most " +
                         std::to_string(kMaxFrameSide) + " a side and " +
                         std::to_string(kMaxFrameSide) + "x" +
                         std::to_string(kMaxFramePixels / kMaxFrameSide) + " in all, not '" + v +
                         "'";
              c.frameSize = *size;
              // Records that the size was asked for, which the size alone cannot show when it
              // equals the default.
              c.frameSizeGiven = true;
              return std::string{};
          }}},
        {"--script",
         {true, [](CommandLine& c,
                   const std::string& v) { return setPath(c.scriptPath, "--script", v); }}},
        {"--shots-dir",
         {true, [](CommandLine& c,
                   const std::string& v) { return setPath(c.shotsDir, "--shots-dir", v); }}},
        {"--screenshot",
         {true,
          [](CommandLine& c, const std::string& v) {
              // Only the first colon separates, so a file name may contain more of them:
              // "120:out.png" means frame 120 and out.png. Without a colon substr takes the whole
              // text, and the test below turns it down.
              size_t colon = v.find(':');
              auto frame = parseNumber(v.substr(0, colon));
              if (colon == std::string::npos || !frame || colon + 1 == v.size()) {
                  return "--screenshot wants FRAME:FILE.png, not '" + v + "'";
              }
              // Appended rather than replaced, which is what makes the flag repeatable.
              c.screenshots.emplace_back(*frame, v.substr(colon + 1));
              return std::string{};
          }}},
        {"--stage",
         {true,
          [](CommandLine& c, const std::string& v) {
              auto stage = parseNumber(v);
              // The range is checked on the 64-bit number, so the cast to int below cannot cut off
              // a huge value.
              if (!stage || *stage < 1 || *stage > 50) {
                  return "--stage wants a stage from 1 to 50, not '" + v + "'";
              }
              c.stage = static_cast<int>(*stage);
              return std::string{};
          }}},
        {"--report",
         {true, [](CommandLine& c,
                   const std::string& v) { return setPath(c.reportPath, "--report", v); }}},
        {"--lang",
         {true,
          [](CommandLine& c, const std::string& v) {
              if (v != "en" && v != "zh") return "--lang wants en or zh, not '" + v + "'";
              c.language = v;
              return std::string{};
          }}},
        {"--status-url",
         {true,
          [](CommandLine& c, const std::string& v) {
              // rfind with position 0 tests for a prefix only, and in lower case only. An empty
              // value passes on purpose: it means no server.
              if (!v.empty() && v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
                  return "--status-url wants an http or https URL, not '" + v + "'";
              c.statusUrl = v;
              return std::string{};
          }}},
        {"--speed",
         {true,
          [](CommandLine& c, const std::string& v) {
              if (v != "1" && v != "2" && v != "4")
                  return "--speed wants 1, 2 or 4, not '" + v + "'";
              // The test above leaves exactly one digit, so subtracting '0' gives its value: '4'
              // becomes 4.
              c.speed = v[0] - '0';
              return std::string{};
          }}},
        {"--autoplay",
         {false,
          [](CommandLine& c, const std::string&) {
              c.autoplay = true;
              return std::string{};
          }}},
        {"--campaign",
         {false,
          [](CommandLine& c, const std::string&) {
              c.campaign = true;
              return std::string{};
          }}},
        {"--campaign-to",
         {true,
          [](CommandLine& c, const std::string& v) {
              auto stage = parseNumber(v);
              if (!stage || *stage < 1 || *stage > 50) {
                  return "--campaign-to wants a stage from 1 to 50, not '" + v + "'";
              }
              // Naming a last stage switches the campaign on by itself, so --campaign is not
              // needed beside it.
              c.campaign = true;
              c.campaignTo = static_cast<int>(*stage);
              return std::string{};
          }}},
        {"--autoplay-quit",
         {true,
          [](CommandLine& c, const std::string& v) {
              // At least 1 is required, so 0 can never come from the command line.
              return setNumber(c.autoplayQuit, "--autoplay-quit", v, 1);
          }}},
        {"--draw-every-frame",
         {false,
          [](CommandLine& c, const std::string&) {
              c.drawEveryFrame = true;
              return std::string{};
          }}},
        {"--overdraw",
         {false,
          [](CommandLine& c, const std::string&) {
              c.overdraw = true;
              return std::string{};
          }}},
        {"--record-audio",
         {true,
          [](CommandLine& c, const std::string& v) {
              c.recordAudioPath = v;
              return std::string{};
          }}},
        {"--help",
         {false,
          [](CommandLine& c, const std::string&) {
              c.help = true;
              return std::string{};
          }}},
        {"--version",
         {false,
          [](CommandLine& c, const std::string&) {
              c.version = true;
              return std::string{};
          }}},
    };
    return table;
}

// The short spellings the usual tools accept.
std::string longName(const std::string& word) {
    // Matches whole words only, and anything else passes through unchanged, to be judged by the
    // table lookup.
    if (word == "-h") return "--help";
    if (word == "-V") return "--version";
    return word;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        // "--size=800x600" is "--size 800x600".
        std::string name = longName(args[i]);
        std::optional<std::string> attached;
        // Only words starting with two dashes are split, and at the first equals sign, so
        // "--report=a=b.json" gives the value "a=b.json". An attached value may be empty, which
        // still differs from having none.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = name.substr(eq + 1);
            name.resize(eq);
        }
        auto flag = flags().find(name);
        if (flag == flags().end()) {
            // Words that are not flags end up here too, as the program takes no positional
            // arguments.
            result.error = "unknown flag '" + name + "' (try --help)";
            return result;
        }
        std::string value;
        if (flag->second.takesValue && attached) {
            value = *attached;
        } else if (flag->second.takesValue) {
            // "--report --headless" forgot the file rather than naming it "--headless".
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                // A value that really begins with two dashes must be attached, as in
                // "--report=--odd". One with a single dash is accepted as a separate word.
                result.error = name + " needs a value";
                return result;
            }
            // Stepping i forward here keeps the value from being read as the next flag.
            value = args[++i];
        } else if (attached) {
            result.error = name + " takes no value";
            return result;
        }
        // The first error ends parsing, leaving the options of earlier flags already applied, so
        // callers must check ok before using them. A plain option given twice keeps its last
        // value.
        result.error = flag->second.set(result.options, value);
        if (!result.ok()) return result;
    }
    // A campaign begins at the title of a fresh save in a folder of its own.
    const CommandLine& c = result.options;
    // Checked after the loop so that the order of the flags does not matter. A stage above 0 means
    // --stage was given, since its setter refuses 0.
    if (c.campaign && (c.stage > 0 || c.dataDir.empty() || c.script || !c.scriptPath.empty())) {
        result.error = "--campaign wants a --data-dir of its own and neither --stage nor --script";
    }
    // A window plays its sound on the device, live; only a headless run has a clock to record by.
    if (!result.options.recordAudioPath.empty() && !result.options.headless) {
        result.error = "--record-audio needs --headless";
    }
    return result;
}

// Skips the program's own name, so argc must be at least 1.
ParsedCommandLine parseCommandLine(int argc, char** argv) {
    return parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}

bool loadScript(CommandLine& options, std::string& error) {
    // Having nothing to load counts as success, and a script already present is kept rather than
    // read again. False is returned only when a named script could not be loaded.
    if (options.script || options.scriptPath.empty()) return true;
    options.script = InputScript::load(options.scriptPath, error);
    return options.script.has_value();
}

// Makes control characters visible so that a message cannot break out of its line. A backslash
// already in the text is left as it is, so the result is meant for reading and cannot be reliably
// turned back.
std::string oneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    // The unsigned type keeps bytes from 0x80 up above the 0x20 test, so UTF-8 text passes through
    // untouched. As a signed char they would be negative and be escaped.
    for (unsigned char c : message) {
        if (c >= 0x20 && c != 0x7f) {
            out.push_back(static_cast<char>(c));
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            // Two hex digits, high half first: byte 0x1b is written as \x1b.
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string defaultStatusUrl() {
    // The address is fixed by a macro when the program is built, and can be replaced at run time
    // with --status-url.
    return TA_STATUS_URL;
}

std::string versionLine() {
    // The first part is made a std::string because two string literals cannot be joined with a
    // plus.
    return std::string("tankascent ") + TA_VERSION;
}

// One literal, joined from its pieces at compile time. Nothing ties it to the flag table, so
// defaults and ranges written here, such as 1..50, have to be changed by hand along with the
// setters.
std::string usage() {
    return "usage: tankascent [flags]   (--flag VALUE or --flag=VALUE)\n"
           "  --data-dir DIR   where the save file and logs live\n"
           "  --headless       no window, no audio; frames run back to back\n"
           "  --frames N       quit after N frames\n"
           "  --seed N         seed of the random source\n"
           "  --size WxH       frame size in pixels (default 640x960)\n"
           "  --script FILE    input to replay: FRAME tap|down|move|up X Y, FRAME back,\n"
           "                   FRAME background, FRAME foreground, FRAME key KEY,\n"
           "                   FRAME shot FILE.png,\n"
           "                   FRAME quit (X, Y in design points, origin bottom left;\n"
           "                   FRAME counts shown frames)\n"
           "  --shots-dir DIR  where a script's shot FILE.png names go (default: the\n"
           "                   script's folder); never outside it, never through a link\n"
           "  --screenshot N:FILE  save frame N as a PNG (repeatable)\n"
           "  --stage N        start in the battle of stage N (1..50)\n"
           "  --autoplay       a built-in player presses the buttons (tanks, weapons, supports,\n"
           "                   drags the field)\n"
           "  --campaign       from a fresh save, the built-in player plays stage after stage\n"
           "                   to the win of stage 50, upgrading between battles\n"
           "  --campaign-to N  the same, up to the win of stage N\n"
           "  --autoplay-quit N  with --autoplay: end the run N frames after the battle is\n"
           "                   decided\n"
           "  --speed 1|2|4    battle speed for every battle of the run (default 1)\n"
           "  --report FILE    write a JSON summary of the run at exit\n"
           "  --draw-every-frame  headless: draw every frame, not only the screenshots\n"
           "  --overdraw       count the pixels each frame writes into the report\n"
           "                   (headless: draws every frame, for real)\n"
           "  --record-audio FILE.wav  headless: render the sound mix into a WAV file,\n"
           "                   one frame's samples (1/60 s) per frame\n"
           "  --lang en|zh     the language of the game's texts (kept in the save)\n"
           "  --status-url URL the server of the maintenance switch (empty: none)\n"
           "  -h, --help       this text\n"
           "  -V, --version    the version\n";
}

}  // namespace host
