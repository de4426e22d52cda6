/*
 * Keeps one shared DetailPage alive behind static calls, counted by its opens. The first Open
 * creates and loads the page and hooks it to the application's closing and to subscription
 * changes; the last Close undoes all of that. In between, the Show methods pass a choice of
 * pattern, package and ranking to the page once it is loaded, while the other calls need only an
 * open one.
 */
#include "controllers/detail/play_detail_page_controller.h"

#include <memory>

#include "content/game/game.h"
#include "content/music/music.h"
#include "content/tour/tour.h"
#include "controllers/detail/detail_page.h"
#include "core/app/app.h"
#include "core/observer/observer.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Model::Service::App;

namespace {

constexpr const char* CLOSE_EVENT = "present.helper.playdetailpagecontroller";
constexpr const char* SUBSCRIBING = "account.subscribing";

// The page is set whenever openCount is above zero, and the methods that use it test IsOpened or
// IsLoaded instead of the pointer.
struct State {
    int openCount = 0;
    std::shared_ptr<DetailPage> page;
    PlayDetailPageController::ItemListener itemClickListener;
    Engine::Action nextClickListener;
};

State& Current() {
    static State state;
    return state;
}

void CloseWithApplication() {
    // Closing the application overrides the count: 3 opens are cut to 1, which Close takes to 0
    // and releases. A count of 0 stays 0, and Close ignores it.
    Current().openCount = std::min(Current().openCount, 1);
    PlayDetailPageController::Close();
}

void Show(DetailPage::Choice choice) {
    // The package is found from the pattern, which must therefore not be null.
    choice.package = Tour::GetPackageAtPatternId(choice.pattern->Type(), choice.pattern->Code());
    Current().page->Show(std::move(choice));
}

}  // namespace

void PlayDetailPageController::Open(Situation situation, Engine::Action onLoaded) {
    // The count rises even when nothing is loaded, so each Open needs its own Close.
    if (Current().openCount++ > 0) return;

    App::AddExtraCloseEvent(CLOSE_EVENT, &CloseWithApplication);
    Core::Observer::Add<bool>(SUBSCRIBING, &SetTicketLayout);

    // The page is stored before it loads, so that an onLoaded running during Load already finds
    // it. The local pointer keeps it alive even if that callback closes the controller.
    const auto page = Current().page = std::make_shared<DetailPage>(situation);
    page->Load(std::move(onLoaded));
}

void PlayDetailPageController::Close() {
    // IsOpened is tested first so that a surplus Close cannot take the count below zero.
    if (!IsOpened() || --Current().openCount > 0) return;

    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    Core::Observer::Remove<bool>(SUBSCRIBING, &SetTicketLayout);
    // The state is emptied before Release runs, so a call back into the controller finds it
    // closed. The old page lives until the end of this statement.
    std::exchange(Current(), {}).page->Release();
}

bool PlayDetailPageController::IsOpened() {
    return Current().openCount > 0;
}

bool PlayDetailPageController::IsLoaded() {
    return IsOpened() && Current().page->IsLoaded();
}

bool PlayDetailPageController::IsShown() {
    return IsOpened() && Current().page->IsShown();
}

PlayDetailPageController::ItemListener PlayDetailPageController::ItemClickListener() {
    return Current().itemClickListener;
}

void PlayDetailPageController::SetItemClickListener(ItemListener listener) {
    Current().itemClickListener = std::move(listener);
}

Engine::Action PlayDetailPageController::NextClickListener() {
    return Current().nextClickListener;
}

void PlayDetailPageController::SetNextClickListener(Engine::Action listener) {
    Current().nextClickListener = std::move(listener);
}

void PlayDetailPageController::ShowTour(Group group, TourPage page, Pattern pattern) {
    if (!IsLoaded()) return;

    // Game gets its group before the next statement moves it away.
    Game::SetRankingGroup(group);
    Show({.pattern = std::move(pattern), .tourPage = std::move(page), .totalRanking = std::move(group)});
}

void PlayDetailPageController::ShowCollection(Group group, Pattern pattern) {
    if (!IsLoaded()) return;

    Game::SetRankingGroup(group);
    Show({.pattern = std::move(pattern), .musicRanking = std::move(group)});
}

void PlayDetailPageController::ShowLeague(Engine::Shared<Composer>) {
    if (!IsLoaded()) return;

    // Pattern and package both follow from the music code held by Game, which must be set
    // beforehand. The package is found by music here, so the local Show is bypassed.
    Current().page->Show({.pattern = Music::GetPatternAtMusicCode(Game::MusicCode(), Game::GetPatternType()),
                          .package = Tour::GetPackageAtMusicCode(Game::MusicCode())});
}

void PlayDetailPageController::Hide() {
    if (IsOpened()) Current().page->Hide();
}

void PlayDetailPageController::Refresh() {
    if (IsOpened()) Current().page->Refresh();
}

void PlayDetailPageController::SetTicketLayout(bool subscribing) {
    if (IsOpened()) Current().page->SetTicketLayout(subscribing);
}

}  // namespace Program::Presents::Helper
