#pragma once

#include "controllers/result/held_play.h"
#include "core/present/contents_present.h"
#include "screens/result/result_view.h"

namespace Program::Model::Service::Content {
class RankingGroup;
class RankingMyRank;
}  // namespace Program::Model::Service::Content

namespace Program::Presents {

/// The screen after a play that the server has confirmed. It shows Game's stage result, leads through the popups of
/// what the play has earned, and returns to the screen of the mode. It takes no open argument.
class Result : public Core::ContentsPresent<View::Content::ResultView> {
public:
    enum class State { Ready, Result, Mission, Out };

    using Group = Engine::Shared<Model::Service::Content::RankingGroup>;
    using MyRank = Engine::Shared<Model::Service::Content::RankingMyRank>;

    /// From when the screen is ready until it closes.
    static bool LoadDone() { return loadDone_; }

    /// Whether the stage result has earned a rank-up popup.
    static bool CheckRankUp(const Group& previous, const MyRank& newRank);

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;

private:
    enum Sfx { Star, NewRecord, Score, MaxNum };

    void BindViewEvents();
    void SetStateReady();
    void SetStateResult();
    void SetStateMission();

    // The out sequence (result_out.cpp). A step runs its `next` once, when it is over.
    using Step = void (Result::*)(Engine::Action next);

    struct NextLevel {
        Core::PresentType type;
        Engine::Value openArg = {};
    };

    void SetStateOut();
    void RunSteps(std::span<const Step> steps, const Engine::Action& end);
    void OpenExp(Engine::Action next);
    void OpenReward(Engine::Action next);
    void OpenAchievement(Engine::Action next);
    void OpenSaveAccount(Engine::Action next);
    bool RequireOpenSaveAccount() const;
    static NextLevel GetNextLevel();

    // Its rank-ups (result_rank_up.cpp).
    void OpenRankUp(Engine::Action next);
    void OpenLeagueRankUp(Engine::Action next);

    static inline bool loadDone_ = false;

    Vrin::Wrapper::AudioList audios_{MaxNum};
    Helper::HeldPlay starPlay_, scorePlay_;
    Engine::Shared<Vrin::VrinAudio> clearedSfxHandle_;
    bool isNewGame_ = false;  ///< The first play of the chart.
    bool isNewRec_ = false;   ///< Never so for a first play.
};

}  // namespace Program::Presents
