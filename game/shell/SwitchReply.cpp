/*
 * Narrows the reply step by step, from a successful non-empty body to a JSON array to a string in
 * its first element, and gives Keep as soon as one step fails.
 */
#include "game/shell/SwitchReply.h"

#include "engine/platform/HttpClient.h"
#include "engine/platform/JsonValue.h"

SwitchReply readSwitchReply(const engine::HttpResponse* response) {
    if (!response || !response->succeeded || response->body.empty()) return SwitchReply::Keep;
    engine::JsonValue document = engine::JsonValue::parse(response->body);
    if (!document.isArray()) return SwitchReply::Keep;
    const engine::JsonValue& value = document.at(0).member("gameswitch");
    if (!value.isString()) return SwitchReply::Keep;
    // The comparison is with text: [{"gameswitch":"1"}] freezes, while a bare number 1 is not a
    // string and gives Keep.
    if (value.asString() == "1") return SwitchReply::Freeze;
    if (value.asString() == "0") return SwitchReply::Open;
    return SwitchReply::Keep;
}
