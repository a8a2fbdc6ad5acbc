/*
 * Turns JSON text into a tree of values and answers typed lookups on it. parse feeds a JsonBuilder
 * to the nlohmann event parser; the builder keeps a stack of open containers and attaches each
 * finished value to the innermost one, until the outermost becomes the root. Lookups do not fail:
 * a wrong type, a bad index or an unknown name yields the fallback, an empty string or a shared
 * null value.
 */
#include "engine/platform/JsonValue.h"

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

// `type` says which of the other fields counts; the rest keep their defaults. The transparent
// std::less<> lets members be found by string_view without building a string, and the map keeps
// them sorted by name, not in the order of the text.
struct JsonValue::Data {
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue, std::less<>> members;
};

namespace {

// at() and member() return references, so a miss needs an object that outlives the call.
const JsonValue& nullValue() {
    static const JsonValue value;
    return value;
}

const std::string& emptyString() {
    static const std::string text;
    return text;
}

}  // namespace

// Builds our tree straight from the parser's events, so no second tree is made
// and nesting depth is checked before it can exhaust the stack.
class JsonBuilder {
  public:
    using Json = nlohmann::json;

    bool null() { return add(make(JsonValue::Type::Null)); }
    bool boolean(bool value) {
        auto data = make(JsonValue::Type::Bool);
        data->boolean = value;
        return add(std::move(data));
    }
    // Integers become doubles, exact up to 2^53; 9007199254740993 is stored as 9007199254740992.
    bool number_integer(Json::number_integer_t value) { return number(static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return number(static_cast<double>(value));
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return number(value); }
    bool string(Json::string_t& value) {
        auto data = make(JsonValue::Type::String);
        data->text = std::move(value);
        return add(std::move(data));
    }
    bool binary(Json::binary_t&) { return fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return open(JsonValue::Type::Object); }
    // The name waits in key_ until its value arrives: add() uses it for a plain value, open()
    // moves it onto the stack for a container.
    bool key(Json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue::Type::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return fail(e.what());
    }

    JsonValue result() const { return root_ ? JsonValue(root_) : JsonValue(); }
    const std::string& error() const { return error_; }

  private:
    // Containers being filled, innermost last, each with the key it will be stored under.
    struct Open {
        std::shared_ptr<JsonValue::Data> data;
        std::string key;
    };

    static std::shared_ptr<JsonValue::Data> make(JsonValue::Type type) {
        auto data = std::make_shared<JsonValue::Data>();
        data->type = type;
        return data;
    }

    bool number(double value) {
        auto data = make(JsonValue::Type::Number);
        data->number = value;
        return add(std::move(data));
    }

    bool open(JsonValue::Type type) {
        // Tested before the push, so kMaxDepth containers may be open at once and the next one is
        // refused. Returning false makes the parser stop.
        if (static_cast<int>(open_.size()) >= JsonValue::kMaxDepth) {
            return fail("nesting deeper than " + std::to_string(JsonValue::kMaxDepth));
        }
        open_.push_back({make(type), std::move(key_)});
        return true;
    }

    bool close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        // The container's own key must be back in key_ before add() files it in its parent. In
        // {"a":{"b":1}}, opening the inner object stores "a" on the stack, "b" then takes its
        // place in key_, and closing restores "a" so that the outer object gets the inner one
        // under it.
        key_ = std::move(done.key);
        return add(std::move(done.data));
    }

    bool add(std::shared_ptr<JsonValue::Data> data) {
        JsonValue value(std::move(data));
        // With no container open, this value is the whole document.
        if (open_.empty()) {
            root_ = value.data_;
            return true;
        }
        JsonValue::Data& parent = *open_.back().data;
        if (parent.type == JsonValue::Type::Array) {
            parent.items.push_back(std::move(value));
        } else {
            // A repeated name keeps its last value: {"a":1,"a":2} gives 2.
            parent.members.insert_or_assign(std::move(key_), std::move(value));
        }
        return true;
    }

    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    std::vector<Open> open_;
    std::string key_;
    std::shared_ptr<const JsonValue::Data> root_;
    std::string error_;
};

JsonValue JsonValue::parse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The parser reports through the builder; this is for allocation failure and the like.
        if (error) *error = e.what();
        return {};
    }
    if (!ok) {
        // A refusal by the builder, such as too deep nesting, has its own text; the general one is
        // for a stop that left none. Either way the caller gets a null value, not a partial tree.
        if (error) *error = builder.error().empty() ? "malformed JSON" : builder.error();
        return {};
    }
    if (error) error->clear();
    return builder.result();
}

JsonValue::Type JsonValue::type() const {
    // A value without data counts as null, just like a parsed null.
    return data_ ? data_->type : Type::Null;
}

bool JsonValue::asBool(bool fallback) const {
    return isBool() ? data_->boolean : fallback;
}

double JsonValue::asNumber(double fallback) const {
    return isNumber() ? data_->number : fallback;
}

int JsonValue::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    // Dropping the fraction before the range test lets 2147483647.9 through as 2147483647, while
    // 3000000000 gives the fallback. Negative values go toward zero: -2.9 becomes -2.
    double value = std::trunc(data_->number);
    // Written so that NaN fails the test too.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        return fallback;
    }
    return static_cast<int>(value);
}

const std::string& JsonValue::asString() const {
    return isString() ? data_->text : emptyString();
}

// Strings, numbers, booleans and null have size 0, so a loop up to size() skips them.
size_t JsonValue::size() const {
    if (isArray()) return data_->items.size();
    if (isObject()) return data_->members.size();
    return 0;
}

const JsonValue& JsonValue::at(size_t index) const {
    if (!isArray() || index >= data_->items.size()) return nullValue();
    return data_->items[index];
}

const JsonValue& JsonValue::member(std::string_view name) const {
    if (!isObject()) return nullValue();
    auto it = data_->members.find(name);
    return it == data_->members.end() ? nullValue() : it->second;
}

// Tells a member that holds null from one that is absent; member() returns a null value for both.
bool JsonValue::hasMember(std::string_view name) const {
    return isObject() && data_->members.find(name) != data_->members.end();
}

// Names come out sorted, as the map holds them; anything but an object gives an empty list.
std::vector<std::string> JsonValue::memberNames() const {
    std::vector<std::string> names;
    if (!isObject()) return names;
    names.reserve(data_->members.size());
    for (const auto& [name, value] : data_->members) names.push_back(name);
    return names;
}

}  // namespace engine
