#include "engine/scene/LineBreaker.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Full-width and Chinese closing marks, then their ASCII kin.
constexpr std::array<std::string_view, 29> kClosingMarks = {
    "！", "，", "。", "、", "？", "：", "；", "）", "」", "』", "】", "〕", "〉", "》", "”",
    "’",  "．", "］", "｝", "…",  "!",  ",",  ".",  "?",  ":",  ";",  ")",  "]",  "}",
};

// Byte length of the UTF-8 sequence starting with `lead`.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::string_view firstCharacter(std::string_view s) {
    return s.substr(0, std::min(sequenceLength(static_cast<unsigned char>(s.front())), s.size()));
}

// Chinese (and other wide scripts) may break between any two characters.
bool breaksAnywhere(std::string_view unit) {
    return static_cast<unsigned char>(unit.front()) >= 0xE2 && unit.size() >= 3;
}

bool opensWithClosingMark(const std::string& unit) {
    return LineBreaker::isClosingMark(firstCharacter(unit));
}

// Words, single spaces and single wide characters, in order.
std::vector<std::string> breakUnits(const std::string& text) {
    std::vector<std::string> units;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string unit = text.substr(i, n);
        i += n;
        if (unit == " " || breaksAnywhere(unit)) {
            if (!word.empty()) units.push_back(std::move(word)), word.clear();
            units.push_back(unit);
        } else {
            word += unit;
        }
    }
    if (!word.empty()) units.push_back(word);
    return units;
}

std::string joined(const std::vector<std::string>& units) {
    std::string s;
    for (const std::string& u : units) s += u;
    return s;
}

void trimSpaces(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// Where a full line gives up its tail so that the closing mark after it does
// not open the next line: the last unit that is neither a space nor a closing
// mark moves down with everything after it. A line that would be left empty
// keeps all its units (the mark then opens the next line after all).
size_t carryFrom(const std::vector<std::string>& line) {
    size_t k = line.size() - 1;
    while (k > 0 && (line[k] == " " || opensWithClosingMark(line[k]))) --k;
    return k > 0 ? k : line.size();
}

// Greedy wrapping of one paragraph into lines no wider than `width`.
std::vector<std::string> wrap(const std::string& paragraph, int width,
                              const LineBreaker::Measure& measure) {
    std::vector<std::string> lines;
    std::vector<std::string> line;
    auto fits = [&](const std::string& s) { return measure(s) <= width; };
    auto endLine = [&](std::vector<std::string> units) {
        std::string s = joined(units);
        trimSpaces(s);
        lines.push_back(s);
    };
    for (const std::string& unit : breakUnits(paragraph)) {
        if (line.empty() && unit == " ") continue;
        if (fits(joined(line) + unit)) {
            line.push_back(unit);
            continue;
        }
        if (!line.empty()) {
            const size_t keep = opensWithClosingMark(unit) ? carryFrom(line) : line.size();
            std::vector<std::string> carried(line.begin() + static_cast<long>(keep), line.end());
            line.resize(keep);
            endLine(line);
            line = std::move(carried);
            if (unit == " ") continue;
            if (fits(joined(line) + unit)) {
                line.push_back(unit);
                continue;
            }
        }
        // A word wider than the box breaks between characters.
        std::string current = joined(line);
        line.clear();
        for (size_t i = 0; i < unit.size();) {
            size_t n = sequenceLength(static_cast<unsigned char>(unit[i]));
            std::string ch = unit.substr(i, n);
            if (!current.empty() && !fits(current + ch)) lines.push_back(current), current.clear();
            current += ch;
            i += n;
        }
        line.push_back(current);
    }
    endLine(line);
    return lines;
}

}  // namespace

bool LineBreaker::isClosingMark(std::string_view character) {
    return std::find(kClosingMarks.begin(), kClosingMarks.end(), character) != kClosingMarks.end();
}

std::vector<std::string> LineBreaker::lines(const std::string& text, int width,
                                            const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        if (width > 0) {
            auto wrapped = wrap(paragraph, width, measure);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
