/*
 * Covers settings that are stored or held by the device: typed values, the window that edits them,
 * keyboard input rules, the sleep timeout and the screen orientation. The driver plays the user,
 * tapping and typing into named fields and moving time on. Stored values pass through the shared
 * preferences, so the tests look there for what a window or typed value has written, and reload
 * them to imitate a new run.
 */
#include <gtest/gtest.h>

#include "platform/engine/storage/preferences.h"
#include "platform/engine/text/text.h"
#include "platform/services/device.h"
#include "support/platform/driver.h"
#include "toolkit/engine/cached_value.h"
#include "toolkit/engine/environment_variables_editor.h"
#include "toolkit/engine/force_orientation.h"
#include "toolkit/engine/keyboard_validator.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class SettingsTest : public testing::Test {
protected:
    static Ref<EnvironmentVariablesEditor> OpenEditor(Action confirmed = {}) {
        // The name is the prefix of the stored keys, as in network.manifest, and of the list of
        // keys, network_list. While a window is open, opening it again returns the same one, and
        // its first callback stays in force.
        return EnvironmentVariablesEditor::Open("network", {0, 0, 1280, 720}, Vec3(1), std::move(confirmed));
    }

    // Typed text goes after what the field already holds, and submitting is what hands the change
    // over.
    void Append(std::string_view field, std::string_view text) {
        game.Tap(field);
        game.Type(text);
        game.PressKey(TextEdit::Kind::Submit);
    }

    Testing::Driver game;
};

TEST_F(SettingsTest, TypedValuesShareTheStoreAndFallBackOnlyWithoutAnEntry) {
    const CachedBoolean flag("flag", false);
    // Both objects use the entry named flag, so the integer 5 reads as true through the boolean.
    CachedInteger("flag").SetValue(5);
    EXPECT_TRUE(flag.Value());
    flag.Clear();
    EXPECT_FALSE(flag.Value());

    const CachedString language("language", "en-US");
    EXPECT_EQ(language.Value(), "en-US");
    // An empty string is an entry like any other and must not bring back en-US.
    language.SetValue("");
    EXPECT_TRUE(language.HasValue());
    EXPECT_EQ(language.Value(), "");
}

TEST_F(SettingsTest, WhatIsEditedInTheWindowIsThereInTheNextRun) {
    bool confirmed = false;
    const auto editor = OpenEditor([&] { confirmed = true; });
    EXPECT_EQ(OpenEditor(), editor);
    // Loading shows a row with this value but stores nothing until the row is edited.
    editor->Load("manifest", "http://", 0);
    game.Step();
    EXPECT_FALSE(Preferences::Has("network.manifest"));

    Append("Row0/Value", "host");
    game.Tap("New/Add");
    // The first tap has already taken the key new, so the second is refused with a log entry.
    game.Tap("New/Add");
    EXPECT_EQ(game.Log().Take("new is already exists!"), 1);
    game.Screenshot("settings_editor");
    game.Tap("Confirm");
    game.Step();
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(editor);

    // Reads the store afresh, so the values below come from what was saved and not from memory.
    Preferences::Reload();
    const auto reopened = OpenEditor();
    reopened->LoadAll();
    EXPECT_EQ(reopened->GetValue("manifest"), "http://host");
    EXPECT_EQ(reopened->GetValue("new"), "value");
}

TEST_F(SettingsTest, RenamingMovesASettingUnlessTheKeyIsTaken) {
    const auto editor = OpenEditor();
    editor->New("a", "1", 0);
    // Position 9 is past the end, so the row goes last and a keeps Row0.
    editor->New("ab", "2", 9);
    game.Step();

    // Gives ab, which the other row owns, so the field returns to a. The next attempt gives ac,
    // which is free: the value moves there and the old entry goes.
    Append("Row0/Key", "b");
    EXPECT_EQ(game.TextOf("Row0/Key"), "a");
    Append("Row0/Key", "c");
    EXPECT_FALSE(Preferences::Has("network.a"));
    EXPECT_EQ(Preferences::GetString("network.ac"), "1");

    game.Tap("Row0/Remove");
    EXPECT_EQ(Preferences::GetString("network_list"), R"("ab",)");
    EXPECT_EQ(game.TextOf("Row0/Value"), "2");
    game.Tap("New/Remove All");
    EXPECT_FALSE(Preferences::Has("network.ab"));
}

TEST_F(SettingsTest, TheValidatorCorrectsAFieldAsItChanges) {
    const auto node = Builder::Build("Field", nullptr, [](Builder root) {
        auto& validator = root.Add<KeyboardValidator>();
        validator.inputField = root.Add<InputField>();
        validator.inputField->label = root.Add<Text>();
        validator.verifyMode = KeyboardValidator::VerifyMode::ValidCharacters;
        validator.verifyCharacters = "012oé";
        // Characters are checked before they are replaced: a, l and è are not permitted and drop
        // out, so the rule for l never acts. The o passes and becomes 0, as the later of its two
        // rules wins. What remains of a1loèé2 is 10é2.
        validator.replacerBuilt.ResetBuiltDatas({{U'o', U'2'}, {U'l', U'1'}, {U'o', U'0'}});
    });

    node->Get<InputField>()->SetText("a1loèé2");
    EXPECT_EQ(node->Get<InputField>()->GetText(), "10é2");
}

TEST_F(SettingsTest, TheScreenMaySleepFifteenSecondsAfterTheFirstRequest) {
    // Asks for the system setting, lets time pass and only then updates, because the change is
    // made by the update and not by the request.
    const auto timeoutAfter = [&](std::chrono::seconds wait) {
        SleepTimeoutWrapper::SetSystemSetting();
        game.StepBy(wait);
        SleepTimeoutWrapper::UpdateSystemSetting();
        return Device::GetSleepTimeout();
    };

    SleepTimeoutWrapper::SetNeverSleep();
    EXPECT_EQ(timeoutAfter(14s), Device::SleepTimeout::Never);
    // Withdraws the pending request, so the next 14 s count from zero.
    SleepTimeoutWrapper::SetNeverSleep();
    EXPECT_EQ(timeoutAfter(14s), Device::SleepTimeout::Never);
    // Asking again does not restart the wait: 14 + 2 = 16 s since the first request, which is past
    // fifteen.
    EXPECT_EQ(timeoutAfter(2s), Device::SleepTimeout::SystemSetting);
}

TEST_F(SettingsTest, AForbiddenOrientationGivesWayToItsOpposite) {
    using enum Device::Orientation;
    Device::SetOrientation(LandscapeRight);
    ForceOrientation::Update();
    EXPECT_EQ(Device::GetOrientation(), LandscapeRight);

    Device::SetMayRotateTo(LandscapeRight, false);
    ForceOrientation::Update();
    EXPECT_EQ(Device::GetOrientation(), LandscapeLeft);
    // The permission belongs to the device and not to the fixture, so it is given back for later
    // tests.
    Device::SetMayRotateTo(LandscapeRight, true);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
