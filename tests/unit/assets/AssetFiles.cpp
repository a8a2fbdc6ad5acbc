/*
 * Reads manifests, property lists and the headers of PNG, WAV and MP3 files straight from their
 * bytes, so that assets can be judged without decoding them. Callers load a file with readFile and
 * hand the string to a parser. Results come back in out parameters or as a node tree, and bad
 * input gives false or null, often with an error text. An unreadable file becomes an empty string
 * in readFile, which the plist, PNG, WAV and MP3 parsers then refuse.
 */
#include "AssetFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assets_test {

// Expands the first brace group and calls itself for the text after it. For "t_{1..2}_{a,b}.png"
// the tails are "_a.png" and "_b.png", and each is paired with 1 and then 2, so the leftmost group
// changes fastest. A pattern without a complete group comes back unchanged.
std::vector<std::string> expandPattern(const std::string& pattern) {
    size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    size_t close = pattern.find('}', open);
    if (close == std::string::npos) return {pattern};
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> items;
    size_t dots = body.find("..");
    if (dots != std::string::npos) {
        // Both bounds are included. A range that runs downward, such as {3..1}, gives no items, so
        // the whole pattern expands to no names. Bounds that are not numbers make stoi throw.
        int a = std::stoi(body.substr(0, dots)), b = std::stoi(body.substr(dots + 2));
        for (int i = a; i <= b; ++i) items.push_back(std::to_string(i));
    } else {
        std::stringstream ss(body);
        for (std::string item; std::getline(ss, item, ',');) items.push_back(item);
    }
    std::vector<std::string> out;
    std::string head = pattern.substr(0, open);
    for (const std::string& tail : expandPattern(pattern.substr(close + 1)))
        for (const std::string& item : items) out.push_back(head + item + tail);
    return out;
}

std::optional<Manifest> readManifest(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    Manifest m;
    // The frame list of the latest atlas line, null until there is one. It stays valid while
    // atlases are added, because a std::map does not move its elements.
    std::vector<std::string>* frames = nullptr;
    int lineNo = 0;
    for (std::string line; std::getline(f, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string word, arg;
        ls >> word >> arg;
        std::vector<std::string>* list = word == "file"       ? &m.files
                                         : word == "particle" ? &m.particles
                                         : word == "sound"    ? &m.sounds
                                         : word == "music"    ? &m.music
                                                              : nullptr;
        if (word == "atlas" && !arg.empty()) {
            frames = &m.atlases[arg];
        } else if (list && !arg.empty()) {
            for (const std::string& s : expandPattern(arg)) list->push_back(s);
        } else if (arg.empty() && frames) {
            // A single word is a frame of the current atlas; file or sound lines in between do not
            // close that atlas.
            for (const std::string& s : expandPattern(word)) frames->push_back(s);
        } else {
            error = path + ":" + std::to_string(lineNo) + ": cannot read '" + line + "'";
            return std::nullopt;
        }
    }
    return m;
}

// The first of two equal keys wins, and a node that is not a dict has no entries and gives null.
// The result belongs to this node, so keep the root alive while using it.
const PlistNode* PlistNode::get(const std::string& key) const {
    for (const auto& [k, v] : dict)
        if (k == key) return v.get();
    return nullptr;
}

namespace {

// A strict reader for the XML subset plists use: a declaration, a doctype, comments,
// elements without attributes except on <plist>, text with the five standard entities.
class XmlReader {
  public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit XmlReader(const std::string& s) : s_(s) {}

    std::shared_ptr<PlistNode> document(std::string& error) {
        skipMisc();
        if (!expect("<plist")) return fail(error, "no <plist> element");
        size_t end = s_.find('>', pos_);
        if (end == std::string::npos) return fail(error, "unterminated <plist>");
        pos_ = end + 1;
        skipSpace();
        auto root = value(error);
        if (!root) return nullptr;
        skipSpace();
        if (!expect("</plist>")) return fail(error, "expected </plist>");
        skipMisc();
        if (pos_ != s_.size()) return fail(error, "content after </plist>");
        return root;
    }

  private:
    // Keeps the first error and returns null, so that callers can return the result directly. The
    // byte offset is where the reader stood, which for bad text is just after the opening tag.
    std::shared_ptr<PlistNode> fail(std::string& error, const std::string& what) {
        if (error.empty()) error = what + " at byte " + std::to_string(pos_);
        return nullptr;
    }
    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Loops because comments, a declaration and a doctype may follow one another. One that is
    // never closed moves pos_ to the end of the input but not beyond it, where compare still works
    // and the loop ends.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (s_.compare(pos_, 5, "<?xml") == 0) {
                pos_ =
                    s_.find("?>", pos_) == std::string::npos ? s_.size() : s_.find("?>", pos_) + 2;
            } else if (s_.compare(pos_, 9, "<!DOCTYPE") == 0) {
                pos_ = s_.find('>', pos_) == std::string::npos ? s_.size() : s_.find('>', pos_) + 1;
            } else if (s_.compare(pos_, 4, "<!--") == 0) {
                pos_ = s_.find("-->", pos_) == std::string::npos ? s_.size()
                                                                 : s_.find("-->", pos_) + 3;
            } else {
                return;
            }
        }
    }
    // Moves on only when the token matches, so a caller can probe for a closing tag and carry on
    // if it is not there.
    bool expect(const std::string& tok) {
        if (s_.compare(pos_, tok.size(), tok) != 0) return false;
        pos_ += tok.size();
        return true;
    }
    // Reads an opening or self-closed tag and leaves a closing tag where it is. The name must be
    // letters and digits alone, so an attribute or a space before the slash is refused.
    bool tag(std::string& name, bool& selfClosing) {
        skipMisc();
        if (pos_ >= s_.size() || s_[pos_] != '<' || s_.compare(pos_, 2, "</") == 0) return false;
        size_t end = s_.find('>', pos_);
        if (end == std::string::npos) return false;
        std::string inner = s_.substr(pos_ + 1, end - pos_ - 1);
        selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.pop_back();
        name = inner;
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        pos_ = end + 1;
        return true;
    }
    // Appends the decoded text to out, which callers pass in empty, and steps past the closing
    // tag. Nested elements, comments and CDATA fail because of their '<', and so does an ampersand
    // that starts none of the five entities.
    bool text(const std::string& name, std::string& out) {
        size_t end = s_.find("</" + name + ">", pos_);
        if (end == std::string::npos) return false;
        std::string raw = s_.substr(pos_, end - pos_);
        if (raw.find('<') != std::string::npos) return false;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            static const std::pair<const char*, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (auto [ent, ch] : entities)
                if (raw.compare(i, std::string(ent).size(), ent) == 0) {
                    out += ch;
                    // Stops on the entity's last character, as the loop itself adds one: in
                    // "a&amp;b", i goes from 1 to 5 and then to the b at 6.
                    i += std::string(ent).size() - 1;
                    known = true;
                    break;
                }
            if (!known) return false;
        }
        pos_ = end + name.size() + 3;
        return true;
    }
    // Reads one element and calls itself for each child of a dict or array until the closing tag.
    // A child's failure travels up as null with its error already set. Booleans come first because
    // they alone may be self-closed.
    std::shared_ptr<PlistNode> value(std::string& error) {
        std::string name;
        bool self = false;
        if (!tag(name, self)) return fail(error, "expected a value element");
        auto node = std::make_shared<PlistNode>();
        if (name == "true" || name == "false") {
            node->kind = PlistNode::Kind::Bool;
            node->flag = name == "true";
            if (!self && !expect("</" + name + ">")) return fail(error, "bad <" + name + ">");
            return node;
        }
        if (self) return fail(error, "empty <" + name + "/>");
        if (name == "dict") {
            node->kind = PlistNode::Kind::Dict;
            for (;;) {
                skipMisc();
                if (expect("</dict>")) return node;
                std::string keyTag;
                bool keySelf = false;
                std::string key;
                if (!tag(keyTag, keySelf) || keyTag != "key" || keySelf || !text("key", key))
                    return fail(error, "expected <key>");
                auto v = value(error);
                if (!v) return nullptr;
                node->dict.emplace_back(key, v);
            }
        }
        if (name == "array") {
            node->kind = PlistNode::Kind::Array;
            for (;;) {
                skipMisc();
                if (expect("</array>")) return node;
                auto v = value(error);
                if (!v) return nullptr;
                node->array.push_back(v);
            }
        }
        static const std::map<std::string, PlistNode::Kind> scalars = {
            {"string", PlistNode::Kind::String},
            {"integer", PlistNode::Kind::Integer},
            {"real", PlistNode::Kind::Real}};
        auto it = scalars.find(name);
        if (it == scalars.end()) return fail(error, "unknown element <" + name + ">");
        node->kind = it->second;
        if (!text(name, node->text)) return fail(error, "bad <" + name + "> text");
        if (node->isNumber()) {
            char* endp = nullptr;
            std::strtod(node->text.c_str(), &endp);
            // strtod must use up the whole text, so 12px fails at the p. Empty text needs its own
            // test, because there the end pointer already rests on the terminator.
            if (node->text.empty() || *endp != '\0')
                return fail(error, "not a number: " + node->text);
        }
        return node;
    }

    const std::string& s_;
    size_t pos_ = 0;
};

// The cast to uint8_t comes first because char may be signed, and a byte such as 0x89 would then
// set the higher bits too. The caller makes sure that four bytes are there.
uint32_t be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) |
           (uint32_t(uint8_t(b[at + 2])) << 16) | (uint32_t(uint8_t(b[at + 3])) << 24);
}
uint16_t le16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

}  // namespace

std::shared_ptr<PlistNode> parsePlist(const std::string& xml, std::string& error) {
    return XmlReader(xml).document(error);
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

bool pngSize(const std::string& b, int& w, int& h) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    // The 33 bytes are the signature (8) and a whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. Width and height open the data, at bytes 16 and 20.
    if (b.size() < 33 || b.compare(0, 8, std::string(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0)
        return false;
    w = int(be32(b, 16));
    h = int(be32(b, 20));
    return true;
}

// Every character but a digit or a minus sign ends a number, so "{{2,4},{30,-5}}" gives 2, 4, 30,
// -5. A decimal point does so too: 0.5 becomes 0 and 5, which callers can notice by the count.
std::vector<int> parseBraces(const std::string& s) {
    std::vector<int> out;
    std::string num;
    for (char c : s) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            num += c;
        } else if (!num.empty()) {
            out.push_back(std::stoi(num));
            num.clear();
        }
    }
    if (!num.empty()) out.push_back(std::stoi(num));
    return out;
}

bool readWav(const std::string& b, WavInfo& info, std::string& error) {
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // The RIFF size leaves out the first 8 bytes, so a file of 1044 bytes must state 1036.
    if (le32(b, 4) + 8 != b.size()) {
        error = "RIFF size does not match the file";
        return false;
    }
    size_t pos = 12;
    bool haveFmt = false;
    while (pos + 8 <= b.size()) {
        std::string id = b.substr(pos, 4);
        uint32_t size = le32(b, pos + 4);
        if (pos + 8 + size > b.size()) {
            error = "chunk " + id + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            if (le16(b, pos + 8) != 1) {
                error = "not PCM";
                return false;
            }
            info.channels = le16(b, pos + 10);
            info.rate = int(le32(b, pos + 12));
            info.bits = le16(b, pos + 22);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt || info.channels == 0 || info.bits == 0) {
                error = "data before fmt";
                return false;
            }
            // For 176400 bytes of 16-bit stereo at 44100 Hz this is 176400 / 4 / 44100 = 1 second.
            // It needs the fmt values, hence the order check above. Chunks after the data are not
            // looked at.
            info.seconds = double(size) / (info.channels * (info.bits / 8)) / info.rate;
            return true;
        }
        // Chunks are padded to an even length and the pad byte is not in the size, so a size of 5
        // moves on by 14.
        pos += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

// Hops from header to header by each frame's computed length, so a wrong length shows up as lost
// sync at the next hop. The rate and channels are those of the last frame. The frame count is
// added to, so pass a fresh info.
bool walkMp3(const std::string& b, Mp3Info& info, std::string& error) {
    size_t pos = 0;
    if (b.compare(0, 3, "ID3") == 0 && b.size() > 10) {
        // The tag size has 7 bits in each byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so the first
        // frame is expected at byte 267.
        size_t sz = (size_t(b[6] & 0x7F) << 21) | (size_t(b[7] & 0x7F) << 14) |
                    (size_t(b[8] & 0x7F) << 7) | size_t(b[9] & 0x7F);
        pos = 10 + sz;
    }
    static const int bitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                     112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[4] = {44100, 48000, 32000, 0};
    while (pos + 4 <= b.size()) {
        uint32_t h = be32(b, pos);
        if ((h & 0xFFE00000u) != 0xFFE00000u) {
            error = "lost frame sync at byte " + std::to_string(pos);
            return false;
        }
        int version = (h >> 19) & 3, layer = (h >> 17) & 3, br = (h >> 12) & 15, sr = (h >> 10) & 3,
            pad = (h >> 9) & 1;
        if (version != 3 || layer != 1 || bitrates[br] == 0 || rates[sr] == 0) {
            error = "not an MPEG-1 Layer III frame at byte " + std::to_string(pos);
            return false;
        }
        info.rate = rates[sr];
        info.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
        // At 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 in whole numbers, or 418 with
        // the padding bit.
        size_t len = size_t(144 * bitrates[br] * 1000 / rates[sr] + pad);
        // A frame cut short by the end of the file carries pos past the size, which the check
        // after the loop rejects.
        pos += len;
        ++info.frames;
    }
    if (pos != b.size() && !(b.size() - pos == 128 && b.compare(pos, 3, "TAG") == 0)) {
        error = "trailing bytes after the last frame";
        return false;
    }
    // A frame holds 1152 samples per channel, so 1000 frames at 48000 Hz last 24 seconds. The max
    // avoids dividing by zero when no frame was read.
    info.seconds = info.frames * 1152.0 / std::max(1, info.rate);
    // An empty string gets this far and fails without an error text.
    return info.frames > 0;
}

}  // namespace assets_test
