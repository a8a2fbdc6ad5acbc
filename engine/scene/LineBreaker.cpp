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

// Full-width and Chinese opening marks, then their ASCII kin.
constexpr std::array<std::string_view, 14> kOpeningMarks = {
    "（", "「", "『", "【", "〔", "〈", "《", "“", "‘", "［", "｛", "(", "[", "{",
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

bool isOpeningMark(const std::string& unit) {
    return LineBreaker::isOpeningMark(firstCharacter(unit));
}

// A Chinese character (or other wide one) that is not punctuation.
bool isWideCharacter(const std::string& unit) {
    return breaksAnywhere(unit) && !opensWithClosingMark(unit) && !isOpeningMark(unit);
}

// The listed Chinese words, longest first.
std::vector<std::string>& listedWords() {
    static std::vector<std::string> words;
    return words;
}

// The listed word that starts at `at` in `text`, if any.
size_t wholeWordAt(const std::string& text, size_t at) {
    for (const std::string& word : listedWords())
        if (text.compare(at, word.size(), word) == 0) return word.size();
    return 0;
}

// Words, single spaces and single wide characters (or listed Chinese words),
// in order.
std::vector<std::string> breakUnits(const std::string& text) {
    std::vector<std::string> units;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (breaksAnywhere(std::string_view(text).substr(i, n)))
            n = std::max(n, wholeWordAt(text, i));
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

// How many units of a full line stay on it when `next` (then `after`) must
// open the following line. Chinese rules: no closing mark opens a line, no
// opening mark ends one, and no single character is left alone beside a mark
// (", X" ending a line, "X," opening one). A line never gives up all its units.
size_t unitsKept(const std::vector<std::string>& line, const std::string& next,
                 const std::string* after) {
    size_t keep = line.size();
    if (opensWithClosingMark(next)) {
        // The last unit that is neither a space nor a closing mark moves down.
        while (keep > 1 && (line[keep - 1] == " " || opensWithClosingMark(line[keep - 1]))) --keep;
        --keep;
        // Not one character alone before the mark: the one before it comes too.
        if (keep >= 2 && isWideCharacter(line[keep]) && isWideCharacter(line[keep - 1]) &&
            !isOpeningMark(line[keep - 2]))
            --keep;
    } else if (isWideCharacter(next) && after && opensWithClosingMark(*after) && keep > 0 &&
               isWideCharacter(line[keep - 1])) {
        --keep;  // "X," would open the line: the character before it comes along
    } else if (keep >= 2 && isWideCharacter(line[keep - 1]) &&
               opensWithClosingMark(line[keep - 2])) {
        --keep;  // ", X" would end the line: X goes down to its phrase
    }
    while (keep > 1 && isOpeningMark(line[keep - 1])) --keep;
    return keep > 0 ? keep : line.size();
}

// Greedy wrapping of one paragraph into lines of units no wider than `width`.
std::vector<std::vector<std::string>> wrapUnits(const std::vector<std::string>& units, int width,
                                                const LineBreaker::Measure& measure) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    auto fits = [&](const std::string& s) { return measure(s) <= width; };
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string& unit = units[i];
        if (line.empty() && unit == " ") continue;
        if (fits(joined(line) + unit)) {
            line.push_back(unit);
            continue;
        }
        if (!line.empty()) {
            const std::string* after = i + 1 < units.size() ? &units[i + 1] : nullptr;
            const size_t keep = unitsKept(line, unit, after);
            std::vector<std::string> carried(line.begin() + static_cast<long>(keep), line.end());
            line.resize(keep);
            lines.push_back(line);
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
        for (size_t k = 0; k < unit.size();) {
            size_t n = sequenceLength(static_cast<unsigned char>(unit[k]));
            std::string ch = unit.substr(k, n);
            if (!current.empty() && !fits(current + ch))
                lines.push_back({current}), current.clear();
            current += ch;
            k += n;
        }
        line.push_back(current);
    }
    lines.push_back(line);
    return lines;
}

// A paragraph's last line is never one Chinese character alone (with its
// marks): the line above hands it one more, when that still fits.
void keepCompanyAtTheEnd(std::vector<std::vector<std::string>>& lines, int width,
                         const LineBreaker::Measure& measure) {
    if (lines.size() < 2) return;
    std::vector<std::string>& last = lines.back();
    std::vector<std::string>& above = lines[lines.size() - 2];
    if (last.empty() || !isWideCharacter(last.front())) return;
    for (size_t i = 1; i < last.size(); ++i)
        if (!opensWithClosingMark(last[i])) return;
    if (above.size() < 3 || !isWideCharacter(above.back()) ||
        isOpeningMark(above[above.size() - 2]))
        return;
    std::vector<std::string> moved = last;
    moved.insert(moved.begin(), above.back());
    if (measure(joined(moved)) > width) return;
    above.pop_back();
    last = std::move(moved);
}

std::vector<std::string> wrap(const std::string& paragraph, int width,
                              const LineBreaker::Measure& measure) {
    std::vector<std::vector<std::string>> unitLines =
        wrapUnits(breakUnits(paragraph), width, measure);
    keepCompanyAtTheEnd(unitLines, width, measure);
    std::vector<std::string> lines;
    for (const auto& units : unitLines) {
        std::string s = joined(units);
        trimSpaces(s);
        lines.push_back(s);
    }
    return lines;
}

}  // namespace

void LineBreaker::setWholeWords(std::vector<std::string> words) {
    std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    listedWords() = std::move(words);
}

const std::vector<std::string>& LineBreaker::wholeWords() {
    return listedWords();
}

bool LineBreaker::isClosingMark(std::string_view character) {
    return std::find(kClosingMarks.begin(), kClosingMarks.end(), character) != kClosingMarks.end();
}

bool LineBreaker::isOpeningMark(std::string_view character) {
    return std::find(kOpeningMarks.begin(), kOpeningMarks.end(), character) != kOpeningMarks.end();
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
