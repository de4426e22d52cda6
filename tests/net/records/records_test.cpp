/*
 * Parses short JSON rows into record types and checks what comes out: how keys are matched, what
 * null does, and how texts that hold arrays of their own are read. Most checks go from ParseJson
 * straight to a field or getter. The first test also opens a static registry from its rows, and
 * closes it again so that it does not outlive the test.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/models/model.h"
#include "net/records/composer_data.h"
#include "net/records/config_data.h"
#include "net/records/item_data.h"
#include "net/records/piano_data.h"
#include "net/records/store_data.h"
#include "net/records/tour_data.h"
#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {
namespace {

using Engine::Json;
using Engine::ParseJson;
using Engine::Shared;

TEST(SheetRecords, ASheetOpensARegistryUnderTheLaterOfTheTwoCodeKeys) {
    using Composers = MVC::Model<int64_t, ComposerData>;
    // In the first row "code" comes after "c" and gives 2; in the second "c" comes last and wins
    // over 3. That long number is 2^53 + 1, which a double cannot hold, so it would come out
    // changed if it were read as one. "BY" is matched without regard to case, and "unknown" is
    // skipped.
    const auto rows = ParseJson<std::vector<Shared<ComposerData>>>(
        R"([{"c": 1, "code": 2, "i": 7, "BY": 1685, "unknown": []}, {"code": 3, "c": 9007199254740993}])");
    Composers::Open(&ComposerData::Code, rows);

    EXPECT_EQ(Composers::Keys().ToVector(), (std::vector<int64_t>{2, 9007199254740993}));
    EXPECT_EQ(Composers::Get(2)->Index(), 7);

    // Writing uses one spelling whatever was read: the code goes out under "c" and the year under
    // "by".
    const Json shown = Json::Parse(Composers::Get(2)->ToString());
    EXPECT_EQ(shown["c"], Json(2));
    EXPECT_EQ(shown["by"], Json(1685));
    Composers::Close();
}

TEST(SheetRecords, NullIsAbsenceInOptionalFieldsAndAFailureElsewhere) {
    const auto piano = ParseJson<PianoData>(R"({"hdesc": null, "o2": 0, "at3": -1, "aop3": 2})");
    EXPECT_FALSE(piano.hiddenDescription);
    EXPECT_EQ(piano.option2, Type::AdvantageType::ScoreBonus);
    EXPECT_EQ(piano.achieveType3, Type::AchieveType::None);
    EXPECT_EQ(piano.achieveOper3, Ext::Calculator::Operator::LessOrEqual);

    // A field that is not optional has no way to show absence, so null throws just as a text in a
    // number's place does.
    EXPECT_THROW(ParseJson<ComposerData>(R"({"by": null})"), Engine::Error);
    EXPECT_THROW(ParseJson<ComposerData>(R"({"by": "early"})"), Engine::Error);
}

TEST(SheetRecords, ConfigurationRowsConvertWithNeutralValues) {
    using Config = GameConfigAssetDataExt;
    const auto row = [](const char* json) { return ParseJson<Shared<ChannelConfigData>>(json); };

    for (const char* empty : {"null", "{}"}) {
        EXPECT_EQ(Config::ToInteger(row(empty)), INT_MIN);
        // NaN is unequal even to itself, so it has to be tested with isnan.
        EXPECT_TRUE(std::isnan(Config::ToDouble(row(empty))));
        EXPECT_FALSE(Config::ToText(row(empty)));
    }
    EXPECT_TRUE(Config::ToBoolean(row(R"({"i": 1})")));
    // Truth here is not a plain test for non-zero, as 2 counts as false.
    EXPECT_FALSE(Config::ToBoolean(row(R"({"i": 2})")));
    EXPECT_TRUE(Config::HasString(row(R"({"s": ""})")));
    EXPECT_EQ(Config::ToDouble(row(R"({"d": 0.5})")), 0.5);
}

TEST(SheetRecords, ArraysInsideTextsAreParsed) {
    // The array is a text inside the JSON, so its own quotes are escaped and it is parsed a second
    // time.
    const auto item = ParseJson<ItemData>(R"({"o": "[30, \"gold\"]"})");
    EXPECT_EQ(item.GetOption(0), Json(30));
    EXPECT_EQ(item.GetOption(1), Json("gold"));
    EXPECT_TRUE(item.GetOption(2).IsNull() && item.GetOption(-1).IsNull());
    EXPECT_EQ(ParseJson<ItemData>(R"({"o": ""})").OptionCount(), 0);

    EXPECT_EQ(ParseJson<TourPackData>(R"({"mi": "[101,102]"})").GetMusicIds(), (std::vector<int64_t>{101, 102}));
    // An empty array gives an empty list and a missing key gives no list, so callers can tell the
    // two apart.
    EXPECT_EQ(ParseJson<TourPackData>(R"({"mi": "[]"})").GetMusicIds(), std::vector<int64_t>{});
    EXPECT_FALSE(ParseJson<TourPackData>("{}").GetMusicIds());
}

TEST(SheetRecords, ProductsGiveTheirPriceAndPeriod) {
    const auto gold = ParseJson<StoreGoldData>(R"({"c": 4, "it": 2, "p": 1200, "e": 5000})");
    EXPECT_EQ(gold.GetPrice(), "1200");
    EXPECT_EQ(gold.itemCode, 2);
    EXPECT_EQ(gold.EndAt(), 5000);
    EXPECT_FALSE(gold.StartAt());

    EXPECT_EQ(ParseJson<StoreDiamondData>(R"({"p": 0.99})").GetPrice(), "0.99");
    // The price is a text without padding: a whole 3 stays "3" and does not become "3.0".
    EXPECT_EQ(ParseJson<StoreDiamondData>(R"({"p": 3})").GetPrice(), "3");
}

}  // namespace
}  // namespace Program::Model::Domain::Asset
