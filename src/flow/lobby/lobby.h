#pragma once

#include <optional>

#include "core/present/contents_present.h"
#include "screens/lobby/lobby_view.h"

namespace Program::Presents {

class LobbyLeague;
class LobbyPacks;

/// The hub of the game. Whenever it opens it runs a chain of checks with its view hidden, which is how rewards and the
/// league's news reach the player; then it shows a page, and watches the league from there.
class Lobby : public Core::ContentsPresent<View::Content::LobbyView> {
public:
    /// The checks run in the order of their methods below, and not in this one.
    enum class State {
        CheckTutorial,
        CheckPopupNews,
        CheckPostMessage,
        CheckIap,
        CheckReward,
        CheckLeagueStatus,
        CheckNewsFeed,
        ResetLeagueLayout,
        LoadPage,
        MainPage,
        SelectPage,
    };

    /// The open argument, as a `Shared<OpenOption>` or by value.
    struct OpenOption {
        std::optional<bool> goToInfo = {};
        std::optional<bool> showPopupNews = {};
        std::optional<int64_t> selectedTourPackId = {};  ///< Opens the select page on that pack.
    };

    Lobby();
    ~Lobby() override;

    /// A page is showing, and no check is under way.
    bool IsIdle() const { return isIdle_; }

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;

private:
    /// A wait as short as this shows no indicator.
    static constexpr float SHORT_WAIT_SECONDS = 0.75f;

    // The checks, each of which enters the next. lobby_checks.cpp
    void SetStateCheckTutorial();
    void SetStateCheckPopupNews();
    void SetStateCheckIap(bool hidePresent);
    void SetStateCheckReward(bool hidePresent);
    void SetStateCheckLeagueStatus(bool hidePresent);
    void SetStateResetLeagueLayout(bool hidePresent);
    void SetStateCheckPostMessage(bool hidePresent);
    void SetStateLoadPage();
    void EnterCheck(State state);

    /// `next` for the end of the present check: it is dropped if the lobby has gone elsewhere by then.
    Engine::Action Then(Engine::Action next);

    // The pages.
    void SetStateMainPage();
    void SetStateSelectPage(int focus);
    void WatchLeagueFromMainPage();
    bool IsWatching() const { return isIdle_ && IsShown(); }
    void HideView();
    void ShowView();

    // What the player does.
    void BindMainPage();
    void BindSelectPage();
    void BindLeaguePage();
    void OnSelectLeagueComposer(int index);
    void OnTapPack(int index);
    void OnSelectTourPack(int index);
    void Leave(Core::PresentType next, Engine::Value openArg = {}, float indicatorDelay = 0);

    // What the models publish.
    void UpdateNotice();
    void OnUpdateTourPack();
    void OnUpdateSubscription(bool /*isSubscribe*/) { OnUpdateTourPack(); }
    void OnPurchased(std::string lowerProductCategory);
    void OnPackBought(int64_t packCode);

    OpenOption openOptions_;  ///< Emptied once the first page is shown.
    std::unique_ptr<LobbyPacks> packs_;
    std::unique_ptr<LobbyLeague> league_;
    bool isIdle_ = false;
    bool hidesView_ = false;     ///< The lobby holds one count of Present::Hide.
    float lastLeagueCheck_ = 0;  ///< Real seconds.
};

}  // namespace Program::Presents
