#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "account/economy/reward.h"
#include "account/profile/account.h"
#include "content/game/game.h"
#include "flow/ingame/play_settings.h"
#include "platform/runtime/routine.h"
#include "play/player/game_player.h"

namespace Ext {
class DynamicTimer;
namespace Async {
class CancellableSignal;
}
}  // namespace Ext

namespace Program::Model::Service::Content {
class Composer;
class Music;
class MusicPattern;
class Piano;
}  // namespace Program::Model::Service::Content

namespace Program::View::Common {
class ComposerInfo;
}

namespace Program::Presents::Helper {

/// What the presents that run a play have in common: setting it up, and making its result and rewards.
/// The source is split as the sections below are.
class PlayHelper : public PlaySettings {
public:
    using Game = Model::Service::Content::Game;
    using Stage = Model::Service::Content::Stage;
    using Reward = Model::Service::Content::Reward;
    using GameItem = Model::Service::Content::Account::GameItem;
    using PatternType = Model::Domain::Type::PatternType;
    using JudgementType = Model::Domain::Type::JudgementType;
    using GamePlayer = View::Content::Ingame::Play::GamePlayer;
    using GameContext = View::Content::Ingame::Play::GameContext;
    using GameRecorder = View::Content::Ingame::Play::GameRecorder;
    using Judgement = View::Content::Ingame::Play::Judgement;
    using NoteVisibleOption = View::Content::Ingame::Play::NoteVisibleOption;
    using SequencerType = View::Content::Ingame::Play::SequencerType;
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;

    // Setting up (play_helper_setup.cpp).

    template <class T>
    using Table = std::vector<std::vector<T>>;

    /// Opens the recorder with the game's weights and the stars of the selected difficulty. It scores by GetScore.
    static void OpenGameRecorder(GameRecorder& recorder, Engine::Shared<GameContext> context);

    /// Opens the player and applies the game's tuning. The context and the recorder must be open.
    static void OpenGamePlayer(GamePlayer& player, Engine::Shared<GameContext> context,
                               Engine::Shared<GameRecorder> recorder, std::vector<GamePlayer::StepBundleData> bundles,
                               int speed, NoteVisibleOption visible, PatternType patternType, Engine::Color floorColor);

    /// By judgement: what a note of each step scores, and what it adds to the life in each type of sequence.
    static void ResetBalanceData(const GameContext& context, Table<double>& scores, Table<double>& lives);
    static void ResetJudgeFormula(GamePlayer::JudgementFormulaData& formula, const Game::JudgeData& data);

    /// These two read the tables of the last set-up. Outside a table every look-up gives the empty value.
    static double GetScore(int32_t step, Judgement judge);
    static double GetLifeBalance(Judgement judge, const GamePlayer& player);

    template <class T>
    static T GetScore(int32_t step, Judgement judge, const Table<T>& table) {
        const auto column = static_cast<int32_t>(judge);
        const bool isInside = step >= 0 && step < std::ssize(table) && column >= 0 && column < std::ssize(table[step]);
        return isInside ? table[step][column] : T{};
    }

    template <class T>
    static T GetLifeBalance(Judgement judge, SequencerType type, const Table<T>& table) {
        return GetScore(static_cast<int32_t>(type), judge, table);
    }

    static uint32_t GetTotalScore(uint32_t score, double statBonusRate, uint32_t pianoBonus);

    /// Advances a running timer, and stops it at its end.
    static void UpdateAutoStoppableTimer(Ext::DynamicTimer& timer);
    /// Whether it is a miss that counts; then the music stutters.
    static bool Miss(GamePlayer& player, Judgement judge);
    static void Danger(GamePlayer& player, double life);

    static NoteVisibleOption ToNoteVisibleOption(int value);
    /// A note that was never judged is a miss.
    static JudgementType ToJudgementType(Judgement judge);
    static JudgementType ToJudgement(Judgement judge) { return ToJudgementType(judge); }

    // Loading (play_helper_loading.cpp).

    /// One step of a play, which its present disposes.
    class LoadedSeq {
    public:
        LoadedSeq(std::string seqUri, GameContext::Chart context, Engine::Shared<Vrin::VrinAudio> audio, bool master,
                  Engine::Value tag);

        const std::string& SeqUri() const { return seqUri_; }
        const GameContext::Chart& Context() const { return context_; }
        const Engine::Shared<Vrin::VrinAudio>& Audio() const { return audio_; }
        bool Master() const { return master_; }
        const Engine::Value& Tag() const { return tag_; }

        void Dispose();
        std::string ToString() const;

    private:
        std::string seqUri_;
        GameContext::Chart context_;
        Engine::Shared<Vrin::VrinAudio> audio_;
        bool master_;
        Engine::Value tag_;
    };

    class LoadedSeqHandler {
    public:
        const Engine::Shared<LoadedSeq>& Result() const { return result_; }
        void SetResult(Engine::Shared<LoadedSeq> result) { result_ = std::move(result); }
        std::string ToString() const;

    private:
        Engine::Shared<LoadedSeq> result_;
    };

    /// Throws when the chart or the music does not open. Then, and when cancelled, it leaves nothing open.
    static Engine::Routine LoadSeq(Signal signal, std::string seqUri, std::string audioUri, bool master,
                                   Engine::Value tag, Engine::Shared<LoadedSeqHandler> handler);
    /// Whether the pattern's chart and music open whole, as a play will need them. When they do not, their files are
    /// removed, so that the next start fetches them anew.
    static bool OpensWhole(const Engine::Shared<Model::Service::Content::MusicPattern>& pattern);
    static Engine::Routine LoadPianoSkin(Signal signal, Engine::Ref<GamePlayer> player,
                                         Engine::Shared<Model::Service::Content::Piano> piano, int packIndex);

    static void SetComposerInfo(View::Common::ComposerInfo& card, const Model::Service::Content::Composer& composer,
                                const Model::Service::Content::Music& music,
                                const Model::Service::Content::MusicPattern& pattern,
                                const Game::ExtraMusicData& extra);

    // The result (play_helper_result.cpp).

    /// A step beyond `composerStats` has a stat of 0.
    static Engine::Shared<Game::Result> MakeResult(Engine::Shared<Stage> stage, const GameContext& context,
                                                   const GameRecorder& recorder, std::span<const int> composerStats,
                                                   bool newGame, bool isCleared, std::vector<PatternType> clearPatterns,
                                                   double missionValue);

    /// The result of a made-up play of these charts; null when one does not open. Both rates are 0..1.
    static Engine::Shared<Game::Result> SimulateGameResult(const std::vector<std::string>& seqUris, float judgeRate,
                                                           float missRate, std::span<const int> composerStats,
                                                           bool newGame);

    /// Prepares the experience sequence that the result screen plays.
    static void PreloadResultAssets(const Engine::Shared<Stage>& stage, Engine::Action done);

    // Items and rewards (play_helper_rewards.cpp).

    static constexpr int ItemSlotMin = 1, ItemSlotMax = 2;

    /// The items chosen for the next play. Any other slot is ignored, and reads as null.
    static void UseItem(int slot, Engine::Shared<GameItem> item);
    static Engine::Shared<GameItem> GetItem(int slot);
    static void ClearItem();

    /// Several earnings as one reward.
    struct BundledReward {
        int originalQuantity = 0, totalQuantity = 0;
        std::string tag;
        Reward::Receipt receipt;
        std::vector<Reward::Bundle> bundles;
    };

    /// Queues what the finished play has earned: tickets, gold, and the rewards of a tour stage's first clear.
    static bool ApplyReward();

    /// Empties the reward queue.
    static BundledReward BundlizeLeagueTicketResult(bool& succeeded);
    static BundledReward BundlizeGoldResult(bool& succeeded);

    /// The first-clear rewards of the stage that ApplyReward last found.
    static void AddGoldReward();
    static void AddJewelReward();
    static void AddPatternReward();
    static void AddPianoReward();

private:
    static Table<double> oneNoteScores_, lifeBalances_;
};

}  // namespace Program::Presents::Helper
