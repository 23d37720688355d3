// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Json.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;

TEST(Json, ReadsTheBrowserRequestAndWritesItBack) {
    const std::string text =
        R"( {"id":7,"dir":"ru-pl","units":["Книга в столе.","a\"b\\c\n\u0041\u00e9\ud83d\ude00"]} )";
    std::string error;
    const auto v = ParseJson(text, &error);
    ASSERT_TRUE(v) << error;
    ASSERT_TRUE(v->IsObject());
    EXPECT_EQ(v->Find("id")->AsNumber(), 7);
    EXPECT_EQ(v->Find("dir")->AsString(), "ru-pl");
    const auto& units = v->Find("units")->AsArray();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].AsString(), "Книга в столе.");
    EXPECT_EQ(units[1].AsString(), "a\"b\\c\nAé\xF0\x9F\x98\x80");
    EXPECT_EQ(v->Find("missing"), nullptr);
    EXPECT_EQ(WriteJson(*v), R"({"id":7,"dir":"ru-pl","units":["Книга в столе.","a\"b\\c\nAé😀"]})");
}

TEST(Json, ValuesOfEveryKindRoundTrip) {
    const char* cases[] = {
        "null",
        "true",
        "false",
        "0",
        "-1.5",
        "1e+300",
        "[]",
        "{}",
        "[1,[2,[3]],{\"a\":null}]",
        "\"\\u0001\\t\"",
        "{\"a\":1,\"a\":2}",
    };
    for (const char* text : cases) {
        const auto v = ParseJson(text);
        ASSERT_TRUE(v) << text;
        const auto again = ParseJson(WriteJson(*v));
        ASSERT_TRUE(again) << text;
        EXPECT_EQ(WriteJson(*again), WriteJson(*v)) << text;
    }
    EXPECT_EQ(WriteJson(*ParseJson("\"\\u0001\\t\"")), "\"\\u0001\\t\"");
    // The last member of a name is the one found.
    EXPECT_EQ(ParseJson("{\"a\":1,\"a\":2}")->Find("a")->AsNumber(), 2);
}

TEST(Json, RefusesWhatIsNotOneJsonValue) {
    const std::string cases[] = {
        "",
        " ",
        "{",
        "[1,",
        "[1,]",
        "{\"a\"}",
        "{\"a\":1,}",
        "{a:1}",
        "'a'",
        "\"abc",
        "01",
        "1.",
        "-",
        "1e",
        "+1",
        "tru",
        "nul",
        "[1]x",
        "{} {}",
        "\"\\x\"",
        "\"\\u12G4\"",
        "\"tab\there\"",
        "\"\xC3\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "NaN",
        std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']'),
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << "accepted: " << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Exactly the limit is still read.
    EXPECT_TRUE(ParseJson(std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']')));
}

TEST(Json, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(ParseJson(R"("a\ud800b")")->AsString(), "a\xEF\xBF\xBD"
                                                      "b");
    EXPECT_EQ(ParseJson(R"("\udc00")")->AsString(), "\xEF\xBF\xBD");
    // A high surrogate followed by an escape that is not a low one keeps both.
    EXPECT_EQ(ParseJson(R"("\ud800\u0041")")->AsString(), "\xEF\xBF\xBD"
                                                          "A");
}

TEST(Json, NumbersOutsideTheDoubleRangeAreInfiniteAndWrittenAsNull) {
    const auto v = ParseJson("[1e999,-1e999]");
    ASSERT_TRUE(v);
    EXPECT_EQ(WriteJson(*v), "[null,null]");
}
