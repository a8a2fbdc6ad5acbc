#pragma once
// The short notation the wave table is written in, and its evaluation. A cell
// reads "kind / level / count / delay"; each of the first three fields is a
// number ("3"), a choice of two ("1 or 2", RM) or a rounded spread ("2~4",
// RM2), and the delay is a span of seconds ("10..15", randomRange truncated).
// Cells are parsed only while the program compiles ("1 / 2 / 3 / 10..15"_wave),
// so a mistyped cell does not build.

#include <cstddef>
#include <string_view>

namespace engine {
class Random;
}

enum class WaveRule {
    Fixed,   // "a": a
    Either,  // "a or b": RM(a, b)
    Spread,  // "a~b": RM2(a, b)
    Span,    // "a..b": randomRange(a, b) truncated
};

struct WaveDraw {
    WaveRule rule = WaveRule::Fixed;
    int a = 0;
    int b = 0;
};

struct WaveCell {
    WaveDraw kind;
    WaveDraw level;
    WaveDraw count;
    WaveDraw delay;  // seconds
};

// A fresh value of the draw, from `random` (a battle's source) or the game's.
int drawWaveValue(const WaveDraw& draw);
int drawWaveValue(const WaveDraw& draw, engine::Random& random);

namespace wave_notation {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Reads the number at the front of `s` and drops it.
constexpr int takeNumber(std::string_view& s) {
    if (s.empty() || !isDigit(s.front())) throw "wave cell: number expected";
    int n = 0;
    while (!s.empty() && isDigit(s.front())) {
        n = n * 10 + (s.front() - '0');
        s.remove_prefix(1);
    }
    return n;
}

constexpr WaveDraw parseDraw(std::string_view field) {
    std::string_view s = trimmed(field);
    WaveDraw draw;
    draw.a = draw.b = takeNumber(s);
    s = trimmed(s);
    if (s.empty()) return draw;
    if (s.starts_with("or ")) {
        draw.rule = WaveRule::Either;
        s.remove_prefix(3);
    } else if (s.starts_with("~")) {
        draw.rule = WaveRule::Spread;
        s.remove_prefix(1);
    } else if (s.starts_with("..")) {
        draw.rule = WaveRule::Span;
        s.remove_prefix(2);
    } else {
        throw "wave cell: unknown notation";
    }
    s = trimmed(s);
    draw.b = takeNumber(s);
    if (!s.empty()) throw "wave cell: trailing text";
    if (draw.b <= draw.a) throw "wave cell: choices must rise";
    return draw;
}

// Splits off the text up to the next '/' (or the rest).
constexpr std::string_view takeField(std::string_view& s) {
    const auto slash = s.find('/');
    const std::string_view field = s.substr(0, slash);
    s = slash == std::string_view::npos ? std::string_view{} : s.substr(slash + 1);
    return field;
}

}  // namespace wave_notation

consteval WaveCell parseWaveCell(std::string_view text) {
    using namespace wave_notation;
    WaveCell cell;
    cell.kind = parseDraw(takeField(text));
    cell.level = parseDraw(takeField(text));
    cell.count = parseDraw(takeField(text));
    cell.delay = parseDraw(takeField(text));
    if (!text.empty()) throw "wave cell: more than four fields";
    for (const WaveDraw& d : {cell.kind, cell.level, cell.count}) {
        if (d.rule == WaveRule::Span) throw "wave cell: a span is only for the delay";
    }
    if (cell.delay.rule != WaveRule::Span) throw "wave cell: the delay must be a span";
    return cell;
}

consteval WaveCell operator""_wave(const char* text, std::size_t size) {
    return parseWaveCell(std::string_view(text, size));
}
