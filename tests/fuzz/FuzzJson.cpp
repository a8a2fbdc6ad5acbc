// The JSON reader, and the maintenance switch reply read through it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/JsonValue.h"

namespace {

void walk(const engine::JsonValue& value, int depth) {
    // The root counts as depth 0, so getting past kMaxDepth + 1 means the parser accepted nesting
    // beyond its limit; the trap makes that a crash.
    if (depth > engine::JsonValue::kMaxDepth + 1) __builtin_trap();
    value.asBool();
    value.asNumber();
    value.asInt();
    value.asString();
    for (size_t i = 0; i < value.size() && value.isArray(); ++i) walk(value.at(i), depth + 1);
    for (const std::string& name : value.memberNames()) walk(value.member(name), depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // The error is not looked at: the value handed back for malformed text must survive the walk
    // too.
    walk(engine::JsonValue::parse(text, &error), 0);
    return 0;
}
