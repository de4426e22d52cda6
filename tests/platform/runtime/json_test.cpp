/*
 * Checks how records are read from JSON and written back. A record names its fields once in
 * JsonFields, and that list serves both directions; a derived record lists its base's fields
 * first, which sets the order of the output.
 */
#include "platform/runtime/json.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/shared.h"

namespace Engine {
namespace {

enum class Pattern { Normal, Hard };

struct Row {
    int64_t code = 0;

    // The alias is only for reading; the key written is "c".
    void JsonFields(JsonTable& table) { table("c", code).Alias("code", code); }
};

struct Song : Row {
    std::string title;
    uint8_t level = 1;
    float start = 0;
    std::optional<Pattern> pattern;
    std::vector<Row> rows;
    OrderedMap<int, bool> flags;
    Shared<Song> next;

    void JsonFields(JsonTable& table) {
        Row::JsonFields(table);
        table("t", title)("T", level)("s", start)("p", pattern)("rows", rows)("f", flags)("n", next);
    }
};

TEST(Json, RoundTripsARecordWithExactNumbersAndKeyOrder) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so integers must not pass through
    // one. The flags keep 9 before 2, as they were read.
    const std::string text = R"({"c":9007199254740993,"t":"Étude","T":3,"s":0.1,"p":1,"rows":[{"c":1}],)"
                             R"("f":{"9":true,"2":false},"n":null})";
    EXPECT_EQ(ToJsonText(ParseJson<Shared<Song>>(text)), text);
}

TEST(Json, MatchesKeysExactlyThenIgnoringCaseAndTheLaterKeyWins) {
    // "CODE" finds the alias by ignoring case and, coming later, replaces the 1. "T" and "t" are
    // different fields, so an exact match has to be tried first.
    const Song song = ParseJson<Song>(R"({"c":1,"CODE":2,"T":4,"t":null,"P":null,"unknown":[]})");
    EXPECT_EQ(song.code, 2);
    EXPECT_EQ(song.level, 4);
    EXPECT_FALSE(song.pattern);
    EXPECT_EQ(ParseJson<Song>(R"({"code":2,"c":1})").code, 1);
    EXPECT_EQ(ParseJson<Song>("{}").level, 1);
}

TEST(Json, RefusesMalformedTextsAndWrongValues) {
    for (const char* text : {"", "{", "[]", "null", R"({"c":null})", R"({"c":"1"})", R"({"c":1.5})", R"({"T":256})",
                             R"({"c":9223372036854775808})", R"({"t":1})", R"({"rows":{}})", R"({"f":{"x":true}})"}) {
        EXPECT_THROW(ParseJson<Song>(text), Error) << text;
    }
    // The brackets are balanced, so it is the depth of 5,000 that gets this refused.
    EXPECT_FALSE(Json::TryParse(std::string(5'000, '[') + std::string(5'000, ']')));
}

TEST(Json, LeavesOutAFailingMemberOnlyWhenErrorsAreHandled) {
    const Shared<Song> song = MakeShared<Song>();
    // The song now contains itself, so writing it can't come to an end. With a handler only "n" is
    // left out, and 7 of the 8 keys remain.
    song->next = song;
    EXPECT_THROW(ToJson(song), Error);

    int errors = 0;
    const Json json = ToJson(song, {.onError = [&](const std::exception&) { ++errors; }});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(json.Count(), 7);
    // Cuts the cycle, as a song that owns itself would never be freed.
    song->next = nullptr;
}

TEST(Json, IndentsByTwoSpaces) {
    const Json list = Json::Array{1, Pattern::Hard, "a", std::optional<int>(), Json::Array{}, Json().Set("k", true)};
    EXPECT_EQ(list.Dump(JsonLayout::Indented), "[\n  1,\n  1,\n  \"a\",\n  null,\n  [],\n  {\n    \"k\": true\n  }\n]");
}

}  // namespace
}  // namespace Engine
