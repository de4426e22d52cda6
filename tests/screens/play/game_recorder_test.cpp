/*
 * Judges notes by hand and checks the score, combo, stars and counts that GameRecorder derives
 * from them. Open builds one chart per step with the wanted number of notes, opens the shared
 * context with them, and then opens the recorder on that context. Judge feeds a step's judgements
 * in note order, starting from note 0 at each call, so a second call for the same step judges the
 * same notes again.
 */
#include "play/recorder/game_recorder.h"

#include <gtest/gtest.h>

#include "platform/runtime/format.h"
#include "play/chart/game_context.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using enum Judgement;

class Recorder : public Testing::AudioTest {
protected:
    /// One step for each count of notes.
    void Open(std::initializer_list<int> noteCounts) {
        std::vector<GameContext::Chart> charts;
        for (const int count : noteCounts) {
            std::string text = "brevant-chart 1\nlength 1000\n";
            for (int note = 0; note < count; ++note) text += Engine::Format("event {0} 0 5 -1 0\n", note);
            charts.push_back(Testing::OpenChart(text + "end\n").obj);
        }
        context->Open(charts);

        recorder.Open(context, std::array{0.0, 0.25, 0.5, 0.75, 1.0}, std::array{0.5, 0.6, 0.7, 0.8, 0.9},
                      [this](int32_t step, Judgement judge) {
                          // The judgement's own number is the index, so the entries must stay in
                          // the enum's order, with Tier4 last.
                          const double balance = std::array{0, 0, 42'000, 333'000, 1'000'000}[static_cast<int>(judge)];
                          // A full score of 1,000,000 is shared evenly among the steps, then among
                          // a step's notes. The counts are read from the context at the time of
                          // the call.
                          return balance / context->GetStepInfo(step)->AvailableNoteCount() / context->StepCount();
                      });
    }

    void Judge(int step, std::initializer_list<Judgement> judges) {
        int noteId = 0;
        for (const Judgement judge : judges)
            recorder.ApplyJudgement(step, noteId++, judge, EventType::BasicNote, false);
    }

    Engine::Shared<GameContext> context = Engine::MakeShared<GameContext>();
    GameRecorder recorder;
};

TEST_F(Recorder, RoundsEachStepByItself) {
    Open({3});
    Judge(0, {Tier4, Tier4, Tier3});
    // Two Tier4 and one Tier3 of three notes: 2 * 333,333.33 + 111,000 = 777,666.67, rounded up.
    EXPECT_EQ(recorder.Score(), 777'667u);

    Open({3, 3});
    Judge(0, {Tier4});
    Judge(1, {Tier4});
    // Each step holds 1,000,000 / 2 / 3 = 166,666.67 and rounds to 166,667 before the sum.
    // Rounding the total instead would give 333,333, one less.
    EXPECT_EQ(recorder.Score(), 2 * 166'667u);
    EXPECT_NEAR(recorder.ScoreReal(), 333'333.33, 0.01);
}

TEST_F(Recorder, OnlyTheUpperTiersAddToTheComboAndOnlyAMissEndsIt) {
    Open({5});
    Judge(0, {Tier4, Tier2, Tier3, Tier1});
    // Tier4 and Tier3 add one each; Tier2 and Tier1 leave the combo as it stands.
    EXPECT_EQ(recorder.Combo(), 2u);

    EXPECT_FALSE(recorder.ApplyJudgement(0, 4, Miss, EventType::BasicNote, false));
    EXPECT_EQ(recorder.Combo(), 0u);
    EXPECT_EQ(recorder.MaxCombo(), 2u);
    EXPECT_EQ(recorder.SucceedBasicNote(), 4u);
}

TEST_F(Recorder, NineOfTenEarnTheLastStar) {
    Open({10});
    Judge(0, {Tier4, Tier4, Tier4, Tier4, Tier4, Tier4, Tier2});
    // Accuracy is taken over all ten notes, judged or not: (6 * 1.0 + 0.5) / 10 = 0.65. That is
    // halfway between the limits of the second star, 0.6, and the third, 0.7.
    EXPECT_NEAR(recorder.StarCountReal(), 2.5, 1e-9);

    recorder.Reset();
    Judge(0, {Tier4, Tier4, Tier4, Tier4, Tier4, Tier4, Tier4, Tier4, Tier4, Miss});
    EXPECT_EQ(recorder.Accuracy(), 0.9);
    EXPECT_EQ(recorder.StarCount(), 5u);
}

TEST_F(Recorder, CountsFollowTheStoredJudgements) {
    Open({2, 2});
    Judge(0, {Tier3, Tier3});
    recorder.ApplyJudgement(1, 0, Tier3, EventType::LongNote, true);
    // Storing the same judgement again must not count it twice, None takes one away, and note 2 is
    // outside a step of two notes, so it is ignored. One Tier3 is left in step 0 and one in step
    // 1.
    recorder.SetJudgement(0, 0, Tier3);
    recorder.SetJudgement(0, 1, None);
    recorder.SetJudgement(0, 2, Tier3);

    EXPECT_EQ(recorder.GetJudgementCount(0, Tier3), 1u);
    EXPECT_EQ(recorder.GetTotalJudgementCount(Tier3), 2u);
    EXPECT_EQ(recorder.GetJudgement(2, 0), None);
    EXPECT_EQ(recorder.SucceedLongNote(), 1u);
    EXPECT_EQ(recorder.SucceedChainNote(), 1u);
}

}  // namespace
