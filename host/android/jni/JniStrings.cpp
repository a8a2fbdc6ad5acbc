/*
 * Converts text between UTF-8 and UTF-16 one code point at a time and wraps the results as Java
 * strings. Both directions pass through a full code point, and input that encodes none becomes the
 * replacement character, so conversion always runs to the end of the text.
 */
#include "host/android/jni/JniStrings.h"

namespace host {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at `i`, advancing past it.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, cp = lead & 0x07;
    } else {
        // A stray continuation byte or an impossible lead costs just this one byte, and decoding
        // resumes at the next.
        return kReplacement;
    }
    for (int k = 0; k < length; ++k) {
        // The offending byte is not consumed, so it is decoded afresh: E2 41 gives U+FFFD and then
        // "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Smallest code point that needs each count of continuation bytes. C0 80 decodes to 0, below
    // 0x80 for one such byte, and is rejected as overlong.
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool overlong = cp < kSmallest[length];
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? kReplacement : cp;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which `toUtf8` ensures. U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void encodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string JniStrings::toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit and four bytes give at most two.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, giving D83D
            // and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string JniStrings::toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        const bool low = cp >= 0xDC00 && cp <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // Joins the pair and steps over its low half, so D83D DE00 becomes U+1F600 once. A
            // half without its partner falls to the branch below.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (high || low) {
            cp = kReplacement;
        }
        encodeUtf8(cp, out);
    }
    return out;
}

jstring JniStrings::newString(JNIEnv* env, const char* utf8) {
    if (!utf8) return nullptr;
    // The view made from the pointer ends at the first zero byte.
    const std::u16string units = toUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

std::string JniStrings::toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release to the VM afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

}  // namespace host
