// The property-list reader as the atlas loader uses it: the document, then the
// "{x,y}" and "{{x,y},{w,h}}" texts of every string in it.
#include <cstdint>
#include <string_view>

#include "engine/scene/PropertyList.h"

namespace {

void walk(const engine::PropertyList& value) {
    const std::string text = value.asString();
    engine::PropertyList::parsePoint(text);
    engine::PropertyList::parseSize(text);
    engine::PropertyList::parseRect(text);
    value.asNumber();
    value.asBool();
    for (const auto& [key, member] : value.entries()) walk(member);
    for (const engine::PropertyList& item : value.items()) walk(item);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PropertyList plist;
    engine::PropertyList::parse({reinterpret_cast<const char*>(data), size}, plist);
    walk(plist);
    return 0;
}
