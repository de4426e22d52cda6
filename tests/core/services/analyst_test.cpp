/*
 * Drives the static Analyst with a recording provider and checks what reaches it and what is
 * logged. Resumed plays are queued by one call and delivered by another, while a level is passed
 * on at once. Providers and hooks are shared by the whole process, so each test puts its own in
 * and empties them at the end.
 */
#include <gmock/gmock.h>

#include "support/core/silent_provider.h"
#include "support/platform/log_capture.h"

using namespace Engine;
using Program::Model::Service::Implement::Analyst;
using testing::ElementsAre;

namespace {

/// Keeps the resumed plays, fails on a level, and ignores the rest.
struct Recorder : Testing::SilentProvider {
    std::vector<std::string> resumed;

    void ResumeGame(const PlayTexts& play) override {
        resumed.push_back(play.pattern + ' ' + play.speed + ' ' + play.piano);
    }
    void Level(Text, Text, int, std::optional<int>) override { throw Error("offline"); }
};

TEST(Analyst, ResumedPlaysWaitForTheFlushAndFailuresOnlyWarn) {
    Testing::LogCapture log;
    const auto recorder = MakeShared<Recorder>();
    Analyst::Providers() = {recorder};

    Analyst::ResumeGame(MakeShared<Analyst::GameData>(Analyst::GameData{.patternId = 1, .speedValue = 3}));
    // Queued like the others, but at the flush it becomes a log line instead of a play.
    Analyst::ResumeGame(nullptr);
    Analyst::ResumeGame(
        MakeShared<Analyst::GameData>(Analyst::GameData{.patternId = 2, .speedValue = 5, .pianoId = 9}));
    EXPECT_TRUE(recorder->resumed.empty());

    Analyst::ResumeGameFlush();
    // The first flush emptied the queue, so this one must add neither a play nor a log line.
    Analyst::ResumeGameFlush();
    EXPECT_THAT(recorder->resumed, ElementsAre("Pattern.1 3X Piano.0", "Pattern.2 SuperFlash Piano.9"));
    EXPECT_EQ(log.Take("ANALYST:ResumeGameFlush(Null)"), 1);

    // The recorder throws here, and the exception must end up in the log rather than in the
    // caller.
    Analyst::Level(Analyst::LevelType::User, "all", 4);
    EXPECT_EQ(log.Take("ANALYST:Level(User, all, 4, Null)\nEXCEPT:offline"), 1);
    Analyst::Providers().clear();
}

TEST(Analyst, AnItemListLeavesOutWhatItCannotName) {
    using Item = Analyst::GameItem;
    Analyst::GetHooks().findByRawItemId = [](int64_t id) {
        return id == 5 ? std::optional(Analyst::Product{"Shield", 50}) : std::nullopt;
    };

    EXPECT_EQ(Analyst::GetGameItemsString({}), "[]");
    // Item 4 is unknown to the hook and the second entry is empty, so both are left out; item 3
    // gets its name without the hook's help.
    EXPECT_EQ(Analyst::GetGameItemsString({Item{false, 4}, std::nullopt, Item{true, 3}, Item{false, 5}}),
              "[ITEM.3, Shield.50]");
    Analyst::GetHooks() = {};
}

}  // namespace
