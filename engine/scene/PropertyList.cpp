/*
 * Turns property-list XML into a tree of PropertyList values and converts those leniently. parse()
 * runs a PropertyListReader, a recursive descent over one string view with a single cursor, pos_.
 * readValueAfterTag() picks the type from the tag name and hands containers to readDict() or
 * readArray(), which call readValue() for what they hold. A failure at any depth travels up as
 * false, and parse() then empties the output. The lookup helpers join find() with a conversion and
 * a fallback.
 */
#include "engine/scene/PropertyList.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/AssetReader.h"

namespace engine {

// A small recursive reader for the subset of XML property lists use.
class PropertyListReader {
  public:
    // The text is viewed, not copied, so it must outlive the reader.
    explicit PropertyListReader(std::string_view xml) : xml_(xml) {}

    // Accepts a value with or without the plist wrapper. Reading stops after the first value, so
    // what follows it, the closing plist tag included, is not examined. A self-closed plist
    // succeeds and leaves the value as None.
    bool read(PropertyList& out) {
        while (skipMarkup()) {
        }
        std::string name;
        bool selfClosing = false;
        if (!openTag(name, selfClosing)) return false;
        if (name == "plist") {
            if (selfClosing) return true;
            while (skipMarkup()) {
            }
            if (!readValue(out)) return false;
            return true;
        }
        return readValueAfterTag(name, selfClosing, out);
    }

  private:
    void skipSpace() {
        while (pos_ < xml_.size() && std::isspace(static_cast<unsigned char>(xml_[pos_]))) ++pos_;
    }
    // substr() throws if pos_ is past the end, so code that moves the cursor must keep it at or
    // below xml_.size(). At the end it gives an empty view, which matches no tag.
    bool startsWith(std::string_view s) const { return xml_.substr(pos_, s.size()) == s; }

    // Skips the declaration, doctype and comments; true if something was skipped.
    bool skipMarkup() {
        skipSpace();
        // The comment opener must stand before the bare declaration opener, which is its prefix.
        // The other way round, a comment would end at the first '>' inside it.
        const std::pair<std::string_view, std::string_view> kinds[] = {
            {"<?", "?>"}, {"<!--", "-->"}, {"<!", ">"}};
        for (auto [open, close] : kinds) {
            if (startsWith(open)) {
                size_t end = xml_.find(close, pos_);
                // An unterminated piece swallows the rest of the text, so the next openTag() fails
                // instead of the loop running on.
                pos_ = end == std::string_view::npos ? xml_.size() : end + close.size();
                return true;
            }
        }
        return false;
    }

    // Reads the tag's name and drops its attributes. A closing tag is refused and left in place
    // for closeTag().
    bool openTag(std::string& name, bool& selfClosing) {
        skipSpace();
        if (!startsWith("<") || startsWith("</")) return false;
        size_t end = xml_.find('>', pos_);
        if (end == std::string_view::npos) return false;
        std::string_view inner = xml_.substr(pos_ + 1, end - pos_ - 1);
        selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.remove_suffix(1);
        size_t nameEnd = inner.find_first_of(" \t\r\n");
        name = std::string(inner.substr(0, nameEnd));
        pos_ = end + 1;
        return !name.empty();
    }

    // When the tag is not there, this returns false having skipped only space. readDict() and
    // readArray() rely on that to test for their end before reading another element.
    bool closeTag(std::string_view name) {
        skipSpace();
        std::string expected = "</" + std::string(name);
        if (!startsWith(expected)) return false;
        size_t end = xml_.find('>', pos_);
        if (end == std::string_view::npos) return false;
        pos_ = end + 1;
        return true;
    }

    // Stops in front of the closing tag, which the caller must then consume with closeTag(). If it
    // is missing, the rest of the text is taken and that closeTag() fails. Surrounding spaces are
    // kept.
    std::string text(std::string_view name) {
        std::string close = "</" + std::string(name);
        size_t end = xml_.find(close, pos_);
        if (end == std::string_view::npos) end = xml_.size();
        std::string raw(xml_.substr(pos_, end - pos_));
        pos_ = end;
        return unescape(raw);
    }

    // Works in one pass, so replaced text is not scanned again: an escaped ampersand followed by
    // "lt;" does not turn into a less-than sign. Entities outside the table are copied unchanged.
    static std::string unescape(const std::string& raw) {
        static const std::pair<const char*, char> kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        out.reserve(raw.size());
        for (size_t i = 0; i < raw.size();) {
            bool replaced = false;
            for (auto [entity, c] : kEntities) {
                size_t n = std::char_traits<char>::length(entity);
                if (raw.compare(i, n, entity) == 0) {
                    out += c;
                    i += n;
                    replaced = true;
                    break;
                }
            }
            if (!replaced) out += raw[i++];
        }
        return out;
    }

    bool readValue(PropertyList& out) {
        while (skipMarkup()) {
        }
        std::string name;
        bool selfClosing = false;
        if (!openTag(name, selfClosing)) return false;
        return readValueAfterTag(name, selfClosing, out);
    }

    bool readValueAfterTag(const std::string& name, bool selfClosing, PropertyList& out) {
        using Type = PropertyList::Type;
        if (name == "true" || name == "false") {
            out.type_ = Type::Boolean;
            out.boolean_ = name == "true";
            // The value is in the tag's name, so both the self-closed form and an empty open and
            // close pair are accepted.
            return selfClosing || closeTag(name);
        }
        if (name == "dict")
            return selfClosing ? (out.type_ = Type::Dictionary, true) : readDict(out);
        if (name == "array") return selfClosing ? (out.type_ = Type::Array, true) : readArray(out);
        // An unrecognised tag name is read as a string rather than refused.
        out.type_ = name == "integer" ? Type::Integer : name == "real" ? Type::Real : Type::String;
        if (selfClosing) return true;
        // Numbers keep their text as well, so asString() returns them as written. strtod() gives 0
        // when the text does not start with a number.
        out.text_ = text(name);
        if (out.type_ != Type::String) out.number_ = std::strtod(out.text_.c_str(), nullptr);
        return closeTag(name);
    }

    bool readDict(PropertyList& out) {
        out.type_ = PropertyList::Type::Dictionary;
        for (;;) {
            while (skipMarkup()) {
            }
            if (closeTag("dict")) return true;
            std::string name;
            bool selfClosing = false;
            if (!openTag(name, selfClosing) || name != "key") return false;
            std::string key = selfClosing ? std::string() : text("key");
            if (!selfClosing && !closeTag("key")) return false;
            PropertyList value;
            // A key with no value fails here, because openTag() refuses the dictionary's closing
            // tag.
            if (!readValue(value)) return false;
            // Entries stay in file order and duplicates are kept; find() returns the first.
            out.entries_.emplace_back(std::move(key), std::move(value));
        }
    }

    bool readArray(PropertyList& out) {
        out.type_ = PropertyList::Type::Array;
        for (;;) {
            while (skipMarkup()) {
            }
            if (closeTag("array")) return true;
            // A fresh value each time, since the readers append to containers and leave unrelated
            // fields as they were.
            PropertyList value;
            if (!readValue(value)) return false;
            out.items_.push_back(std::move(value));
        }
    }

    std::string_view xml_;
    size_t pos_ = 0;
};

bool PropertyList::parse(std::string_view xml, PropertyList& out) {
    // Parsing into a local means out is replaced as a whole, with nothing left of what it held or
    // of a half-read tree.
    PropertyList value;
    if (!PropertyListReader(xml).read(value)) {
        out = PropertyList();
        return false;
    }
    out = std::move(value);
    return true;
}

bool PropertyList::parseFile(const std::string& path, PropertyList& out) {
    std::string xml;
    if (!AssetReader::read(path, xml)) {
        out = PropertyList();
        return false;
    }
    return parse(xml, out);
}

// A linear search. The pointer leads into entries_, so it lasts only as long as this value is
// neither changed nor destroyed.
const PropertyList* PropertyList::find(std::string_view key) const {
    for (auto& [k, v] : entries_) {
        if (k == key) return &v;
    }
    return nullptr;
}

std::string PropertyList::asString(std::string_view fallback) const {
    // The fallback is for None alone; a string that is present but empty stays empty.
    return type_ == Type::None ? std::string(fallback) : text_;
}

double PropertyList::asNumber(double fallback) const {
    switch (type_) {
        case Type::Integer:
        case Type::Real:
            return number_;
        case Type::Boolean:
            return boolean_ ? 1 : 0;
        case Type::String: {
            char* end = nullptr;
            double v = std::strtod(text_.c_str(), &end);
            // An unmoved end means no number was read, which tells "abc" (fallback) from "0".
            // Trailing text is ignored, so "12px" gives 12.
            return end == text_.c_str() ? fallback : v;
        }
        default:
            return fallback;
    }
}

bool PropertyList::asBool(bool fallback) const {
    if (type_ == Type::Boolean) return boolean_;
    if (type_ == Type::Integer || type_ == Type::Real) return number_ != 0;
    // The match is exact, and any other string gives false, not the fallback.
    if (type_ == Type::String) return text_ == "true" || text_ == "YES" || text_ == "1";
    return fallback;
}

namespace {
// Every number in the text, in order.
std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    std::string s(text);
    const char* p = s.c_str();
    while (*p) {
        // Braces, commas and spaces are stepped over without checking the shape, so
        // "{{2,3},{4,5}}" gives 2, 3, 4, 5. A lone sign or dot leaves end at p and falls through
        // to ++p, which keeps the loop moving.
        if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end != p) {
                numbers.push_back(static_cast<float>(v));
                p = end;
                continue;
            }
        }
        ++p;
    }
    return numbers;
}
}  // namespace

Vec2 PropertyList::parsePoint(std::string_view text) {
    auto n = numbersIn(text);
    // Too few numbers give the zero value rather than a partly filled one; extra numbers are
    // ignored. parseSize() and parseRect() do the same.
    return n.size() >= 2 ? Vec2{n[0], n[1]} : Vec2{};
}

Size PropertyList::parseSize(std::string_view text) {
    auto n = numbersIn(text);
    return n.size() >= 2 ? Size{n[0], n[1]} : Size{};
}

Rect PropertyList::parseRect(std::string_view text) {
    auto n = numbersIn(text);
    return n.size() >= 4 ? Rect{n[0], n[1], n[2], n[3]} : Rect{};
}

std::string PropertyList::stringFor(std::string_view key, std::string_view fallback) const {
    const PropertyList* v = find(key);
    // The fallback serves both a missing key and a value that cannot be converted.
    return v ? v->asString(fallback) : std::string(fallback);
}

double PropertyList::numberFor(std::string_view key, double fallback) const {
    const PropertyList* v = find(key);
    return v ? v->asNumber(fallback) : fallback;
}

bool PropertyList::boolFor(std::string_view key, bool fallback) const {
    const PropertyList* v = find(key);
    return v ? v->asBool(fallback) : fallback;
}

}  // namespace engine
