#pragma once

#include <vector>

#include "core/domain/play_types.h"
#include "core/present/contents_present.h"
#include "flow/composer_page_options.h"
#include "screens/league/league_play_view.h"

namespace Program::Presents {

/// The screen of the league: the pieces of today's composers, the detail page of one, and the start of its play.
///
/// A page is a composer's place in today's schedule, and a piece's index counts their collectable pieces.
class LeaguePlay : public Core::ContentsPresent<View::Content::LeaguePlayView> {
public:
    enum class State {
        CheckWelcomeGift,
        LoadSelectPage,
        CheckLeagueStatus,
        LoadLeagueComposerData,
        ResetLeagueLayout,
        SelectPage,
        DetailPage,
        GameStart,
    };
    using OpenOptions = ComposerPageOptions;

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;

private:
    void BindViewEvents();
    void OpenControllers();

    void SetStateCheckLeagueStatus();
    void SetStateCheckWelcomeGift();
    void SetStateLoadLeagueComposerData();
    void SetStateLoadSelectPage();
    void SetStateSelectPage(int musicIndex);
    void SetStateDetailPage();
    /// Ends the opening's hiding, which the next screen would otherwise inherit.
    void Reveal();
    void SetStateGameStart();

    void OpenFirstPage();
    /// The task of the two idle states.
    void WatchLeagueEnd();

    void ResetComposerViewDatas();
    void SetCategory(Model::Domain::Type::PatternType type);
    /// Turns to the selected composer's page and previews that piece; for -1, the one that suits the player.
    void TurnToSelectedComposer(int musicIndex);
    void OnChangeComposerCompleted(int page);
    void PlayMusic(int index);
    void SelectMusic(int index);

    void OnSubscribing(bool subscribing);
    void OnAllStats(int64_t userObjectId);
    void OnOneStat(std::vector<Engine::Value> args);

    Program::View::Content::LeaguePlay::LeagueSelectPage& Page() const { return *View()->selectPage; }

    OpenOptions openOptions_;
    bool detailPageLoaded_ = false;
    bool composerDetailLoaded_ = false;
    bool isRevealed_ = false;
    bool isShownSeasonOffExceptPop_ = false;
    int willPlayMusicIndex_ = -1;  ///< For the next page that the cards turn to.
};

}  // namespace Program::Presents
