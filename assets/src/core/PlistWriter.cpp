/*
 * Builds property-list XML in memory and returns it as a string for the caller to store. One path
 * lays out an atlas from parallel lists of names, packed rectangles and trims; the other writes a
 * flat dictionary from typed key-value pairs. Both begin with the same header and pass their text
 * through one escaping step. No state is kept between calls.
 */
#include "core/PlistWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace gen {

static const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// Expects raw text and must run just once on it: a second pass would escape the ampersands the
// first one wrote. Multi-byte UTF-8 goes through unchanged.
std::string PlistWriter::escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string PlistWriter::real(double v) {
    // Values this close to zero, negative zero included, print as 0.0 instead of -0 or a tiny
    // exponent.
    if (std::fabs(v) < 1e-12) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    std::string s = buf;
    // Whole numbers print without a point, so 3 becomes 3.0; 1e+06 already has an exponent and
    // stays.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string PlistWriter::atlas(const std::vector<std::string>& names,
                               const std::vector<PackedRect>& rects,
                               const std::vector<FrameTrim>& trims, const std::string& texture,
                               int width, int height) {
    std::ostringstream o;
    o << kHeader << "<dict>\n  <key>frames</key>\n  <dict>\n";
    // Frames in name order so a diff of two generations reads naturally.
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices keeps names, rects and trims matched. The order is by bytes, so t_1_10.png
    // comes before t_1_2.png.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
    for (size_t i : order) {
        const PackedRect& r = rects[i];
        const FrameTrim t = trims.empty() ? FrameTrim{0, 0, r.w, r.h, r.w, r.h} : trims[i];
        // The stored part's centre from the frame's centre, y up; trimming keeps both
        // margins of a side the same parity, so this is whole.
        const int offsetX = (2 * t.x + t.w - t.sourceW) / 2;
        // A box 4 high at y 2 in a frame 10 high has its centre one pixel above the frame's: (10 -
        // 4 - 4) / 2 = 1.
        const int offsetY = (t.sourceH - 2 * t.y - t.h) / 2;
        o << "    <key>" << escape(names[i]) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << r.x << "," << r.y << "},{" << r.w << "," << r.h
          << "}}</string>\n"
          << "      <key>offset</key><string>{" << offsetX << "," << offsetY << "}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceSize</key><string>{" << t.sourceW << "," << t.sourceH
          << "}</string>\n"
          << "    </dict>\n";
    }
    o << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>textureFileName</key><string>" << escape(texture) << "</string>\n"
      << "    <key>size</key><string>{" << width << "," << height << "}</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return o.str();
}

std::string PlistWriter::dictionary(const std::vector<std::pair<std::string, PlistValue>>& keys) {
    std::ostringstream o;
    o << kHeader << "<dict>\n";
    for (const auto& [key, value] : keys) {
        o << "  <key>" << escape(key) << "</key>";
        // The type held picks the tag: 1 is written as an integer, 1.0 as a real. A new
        // alternative in PlistValue needs its own branch, or std::get throws below.
        if (const int* i = std::get_if<int>(&value))
            o << "<integer>" << *i << "</integer>\n";
        else if (const double* d = std::get_if<double>(&value))
            o << "<real>" << real(*d) << "</real>\n";
        else
            o << "<string>" << escape(std::get<std::string>(value)) << "</string>\n";
    }
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace gen
