#pragma once
// A value read from a property-list XML file (atlases, particle files):
// dictionaries, arrays, strings, numbers and booleans. Reading never throws;
// a file that does not parse gives false and an empty value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class PropertyList {
  public:
    enum class Type { None, String, Integer, Real, Boolean, Array, Dictionary };

    static bool parse(std::string_view xml, PropertyList& out);
    static bool parseFile(const std::string& path, PropertyList& out);

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::Dictionary; }

    // Dictionary lookup; null when absent or when this is not a dictionary.
    const PropertyList* find(std::string_view key) const;
    const std::vector<std::pair<std::string, PropertyList>>& entries() const { return entries_; }
    const std::vector<PropertyList>& items() const { return items_; }

    // Conversions are lenient: a number written as a string still reads as a number.
    std::string asString(std::string_view fallback = {}) const;
    double asNumber(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

    // "{x,y}" and "{{x,y},{w,h}}" as atlases write them.
    static Vec2 parsePoint(std::string_view text);
    static Size parseSize(std::string_view text);
    static Rect parseRect(std::string_view text);

    // Helpers for a dictionary's members.
    std::string stringFor(std::string_view key, std::string_view fallback = {}) const;
    double numberFor(std::string_view key, double fallback = 0) const;
    bool boolFor(std::string_view key, bool fallback = false) const;

  private:
    friend class PropertyListReader;

    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    bool boolean_ = false;
    std::vector<PropertyList> items_;
    std::vector<std::pair<std::string, PropertyList>> entries_;
};

}  // namespace engine
