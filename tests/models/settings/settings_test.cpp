/*
 * Checks how content settings are looked up: configuration values with a common row and a channel
 * row, button texts by language, and the rules for nicknames. The fixture opens the content before
 * each test. The first two tests then add rows to the tables and read them back through Config and
 * Locale, while the nickname test only runs a list of cases through the validator.
 */
#include <gmock/gmock.h>

#include "account/nickname/nickname_validator.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "net/records/config_data.h"
#include "net/records/locale_data.h"
#include "support/models/models_test.h"
#include "support/models/sheets.h"

using namespace Program::Model::Service::Content;
using namespace Program::Model::Domain::Asset;
using Testing::AddRow;

namespace {

class Settings : public Testing::ModelsTest {
protected:
    void SetUp() override { OpenContent(); }
};

TEST_F(Settings, AChannelRowHidesOnlyTheValuesThatItHolds) {
    constexpr int64_t ID = 777;
    // False is the value that puts the channel row in front: the same id reads 1 without this
    // argument and 2 with it.
    constexpr bool CHANNEL_FIRST = false;
    GameConfigData& common = AddRow<GameConfigData>(ID);
    common.integerValue = 1;
    // An empty text still counts as held, so the lookup below gives "" and not its default.
    common.stringValue = "";
    AddRow<ChannelConfigData>(ID).integerValue = 2;

    EXPECT_EQ(Config::GetInteger(ID, 9), 1);
    EXPECT_EQ(Config::GetInteger(ID, 9, CHANNEL_FIRST), 2);
    EXPECT_EQ(Config::GetString(ID, "default", CHANNEL_FIRST), "");
    EXPECT_EQ(Config::GetDouble(ID, 0.5, CHANNEL_FIRST), 0.5);
    // Booleans come from the integer: 1 reads as true and 2 as false, each against the opposite
    // default.
    EXPECT_TRUE(Config::GetBoolean(ID, false));
    EXPECT_FALSE(Config::GetBoolean(ID, true, CHANNEL_FIRST));

    // The integer under ID, here the channel's 2, is the length of the array, and the elements
    // follow under the next ids: ID + 1 holds 5, and ID + 2 has no row and takes the default 9.
    AddRow<GameConfigData>(ID + 1).integerValue = 5;
    EXPECT_THAT(Config::GetIntegerArray(ID, 9, CHANNEL_FIRST), testing::ElementsAre(5, 9));
}

TEST_F(Settings, ALanguageGivesDefaultsUntilItsTableArrives) {
    Locale::SetLanguage("de-DE");
    EXPECT_EQ(Locale::Get(LocaleCode::BUTTON_CANCEL, "default"), "default");

    const auto table = Engine::MakeShared<LocaleTableData>();
    table->code = "de-DE";
    (table->values[LocaleCode::BUTTON_CANCEL] = Engine::MakeShared<LocaleData>())->text = "Abbrechen";
    MVC::Model<std::string, LocaleTableData>::Add(table);

    EXPECT_EQ(Locale::Get(LocaleCode::BUTTON_CANCEL, "default"), "Abbrechen");
    // A text that the German table lacks falls to the caller's default, not to the English text,
    // which the next line shows to exist.
    EXPECT_EQ(Locale::Get(LocaleCode::BUTTON_OK, "default"), "default");
    EXPECT_NE(Locale::GetByLanguage(LocaleCode::BUTTON_OK, "en-US", "default"), "default");
}

TEST_F(Settings, ANicknameIsRefusedWithItsFirstFault) {
    using enum NicknameValidator::ResultState;
    // Length counts characters, not bytes: "é" is one character in two bytes and too short, and
    // "Frédéric_1_0" fits with 12 characters in 14 bytes, while 13 are too many. The character
    // stays 0 when no single one is at fault.
    const struct {
        std::string nickname;
        NicknameValidator::ResultState state;
        char16_t character = 0;
    } cases[] = {
        {"", Empty},
        {"é", TooShort},
        {"Jo", Ok},
        {"Frédéric_1_0", Ok},
        {"Frederic_1810", TooLarge},
        {"2nd!", InvalidFirstChar, u'2'},
        {"Clara S", InvalidChar, u' '},
        {"Clara__S", InvalidConsecutiveChar, u'_'},
        {"Anna", Ok},
    };
    for (const auto& [nickname, state, character] : cases) {
        const auto result = NicknameValidator::IsValidNickname(nickname);
        EXPECT_EQ(result.state, state) << nickname;
        EXPECT_EQ(result.failedReason, character) << nickname;
    }
    // Bytes that are not UTF-8 are refused as an invalid character.
    EXPECT_EQ(NicknameValidator::IsValidNickname("Cla\xff\xfera").state, InvalidChar);
}

}  // namespace
