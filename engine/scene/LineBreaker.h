#pragma once
// Where the text of a boxed Label breaks into lines: greedily, between words
// and between any two Chinese characters, by the Chinese rules: no closing
// mark such as "！" or "，" opens a line, no opening mark such as "《" ends
// one, and no single character is left alone at a line's end or start (after
// or before a mark, or as a paragraph's whole last line). Label uses it; it
// measures through a callback so the rules can be checked without a font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineBreaker {
  public:
    // Width in pixels of a run of UTF-8 text.
    using Measure = std::function<int(std::string_view)>;

    // The lines of `text`: a new line at each '\n', and within a paragraph as
    // many units as fit in `width` (0 or less: no wrapping).
    static std::vector<std::string> lines(const std::string& text, int width,
                                          const Measure& measure);

    // Runs of Chinese characters that are one word: Chinese writes no spaces
    // between words, so a line could split one; a listed word is never split
    // (unless it is wider than the whole box). Where two listed words start at
    // one character, the longer is kept. The game sets its list once.
    static void setWholeWords(std::vector<std::string> words);
    static const std::vector<std::string>& wholeWords();

    // Whether a character (one UTF-8 sequence) closes a phrase, so that no
    // line may start with it.
    static bool isClosingMark(std::string_view character);
    // Whether a character opens a phrase, so that no line may end with it.
    static bool isOpeningMark(std::string_view character);
};

}  // namespace engine
