/*
 * Parses short JSON texts and checks how JsonValue answers when things do not fit. A read of the
 * wrong kind, a missing name or an index past the end gives a null value or the caller's fallback,
 * so lookups can be chained without checks between them. Numbers become an int only within its
 * range, and malformed text gives null plus a reason in the error string.
 */
#include "engine/platform/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::JsonValue;

TEST(JsonValue, ReadsEveryKindAndAnswersWrongKindsWithEmptyValues) {
    JsonValue list;
    {
        JsonValue doc = JsonValue::parse(
            R"({"status": 1, "message": "维护中", "list": [true, null, -2.5, "x", {"k": []}],
                "open": false})");
        ASSERT_TRUE(doc.isObject());
        EXPECT_EQ(doc.size(), 4u);
        EXPECT_EQ(doc.member("status").asInt(), 1);
        EXPECT_EQ(doc.member("message").asString(), "维护中");
        EXPECT_TRUE(doc.member("open").isBool());
        // The fallback is true, so false can only come from the stored value.
        EXPECT_FALSE(doc.member("open").asBool(true));
        EXPECT_TRUE(doc.hasMember("list"));
        EXPECT_FALSE(doc.hasMember("missing"));
        // The names come back sorted, not in document order, where "status" is first.
        EXPECT_EQ(doc.memberNames(),
                  (std::vector<std::string>{"list", "message", "open", "status"}));
        // The wrong kind or a missing name gives null and fallbacks, never a failure.
        EXPECT_TRUE(doc.member("missing").member("deeper").at(3).isNull());
        EXPECT_TRUE(doc.at(0).isNull());
        EXPECT_EQ(doc.member("status").asString(), "");
        EXPECT_EQ(doc.member("message").asNumber(7), 7);
        list = doc.member("list");
    }
    // A value keeps its part of the tree alive after the document is gone.
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(list.at(0).asBool());
    EXPECT_TRUE(list.at(1).isNull());
    EXPECT_DOUBLE_EQ(list.at(2).asNumber(), -2.5);
    // Conversion to int cuts toward zero: -2.5 gives -2, not -3.
    EXPECT_EQ(list.at(2).asInt(), -2);
    EXPECT_EQ(list.at(3).asString(), "x");
    EXPECT_TRUE(list.at(4).member("k").isArray());
    EXPECT_EQ(list.at(4).member("k").size(), 0u);
    EXPECT_TRUE(list.at(5).isNull());
}

TEST(JsonValue, IntegersOutsideIntRangeGiveTheFallback) {
    JsonValue doc =
        JsonValue::parse("[2147483647, 2147483648, -1e12, 1e300, 18446744073709551615]");
    ASSERT_EQ(doc.size(), 5u);
    // 2147483647 is the largest 32-bit int and is still returned; the next number up already gives
    // the fallback.
    EXPECT_EQ(doc.at(0).asInt(-1), 2147483647);
    EXPECT_EQ(doc.at(1).asInt(-1), -1);
    EXPECT_EQ(doc.at(2).asInt(-1), -1);
    EXPECT_EQ(doc.at(3).asInt(-1), -1);
    EXPECT_EQ(doc.at(4).asInt(-1), -1);
}

// A depth of 2 gives "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonValue, MalformedInputGivesNullAndAReason) {
    // The length of 4 keeps the NUL byte inside "[1\0]"; as a plain literal the text would end
    // after "[1".
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1, 2",
        R"({"a":})",
        "{'a': 1}",
        "[1,]",
        R"({"a" 1})",
        "nul",
        "1 2",
        "{} x",
        R"("unterminated)",
        "\"\xff\xfe\"",
        "NaN",
        "01",
        "/* note */ 1",
        std::string("[1\0]", 4),
        nested(JsonValue::kMaxDepth + 1),
        nested(100000),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        JsonValue doc = JsonValue::parse(text, &error);
        EXPECT_TRUE(doc.isNull());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(doc.size(), 0u);
    }
    // Success must clear the old reason, and kMaxDepth itself is still accepted.
    std::string error = "stale";
    EXPECT_TRUE(JsonValue::parse(nested(JsonValue::kMaxDepth), &error).isArray());
    EXPECT_TRUE(error.empty());
}

}  // namespace
