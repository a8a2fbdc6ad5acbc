#pragma once
// A parsed JSON document, read-only. The game reads small replies (the
// maintenance switch) and must survive whatever a server sends, so parsing
// never throws: malformed or too deeply nested text gives a null value, and
// every accessor on the wrong kind of value answers with an empty result
// instead of failing. Copies are cheap; they share the parsed tree.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonValue {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // Nesting deeper than this is treated as malformed input.
    static constexpr int kMaxDepth = 256;

    // Returns the document, or null with `error` (when given) saying why.
    static JsonValue parse(std::string_view text, std::string* error = nullptr);

    JsonValue() = default;

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Each returns the fallback (or an empty string) when the value is of another kind.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    // Truncated toward zero; the fallback when out of int's range.
    int asInt(int fallback = 0) const;
    const std::string& asString() const;

    // Elements of an array or members of an object; 0 for anything else.
    size_t size() const;
    // Null when out of range or not an array.
    const JsonValue& at(size_t index) const;
    // Null when missing or not an object.
    const JsonValue& member(std::string_view name) const;
    bool hasMember(std::string_view name) const;
    // Member names of an object, in sorted order.
    std::vector<std::string> memberNames() const;

    struct Data;

  private:
    explicit JsonValue(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    friend class JsonBuilder;

    std::shared_ptr<const Data> data_;
};

}  // namespace engine
