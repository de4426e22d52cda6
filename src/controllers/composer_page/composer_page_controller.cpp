/*
 * Connects the composer page to the game's state, the player's status and the previews. Open
 * builds the cards, sets the category, binds the page's events and then moves to the starting
 * composer. When the scroll view reports a composer, the controller selects it, tells the listener
 * and previews either the piece asked for or one chosen from the player's status. Everything hangs
 * on one State, whose view is null while closed, and observer messages about subscriptions and
 * statistics update the cards in between.
 */
#include "controllers/composer_page/composer_page_controller.h"

#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game.h"
#include "content/music/music_status.h"
#include "controllers/composer_stat/composer_stat_detail_controller.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "screens/collection/composer_page.h"

namespace Program::Presents::Helper {

namespace Models = Model::Service::Content;
namespace PageHelper = ComposerPageHelper;
using Core::Observer;
using Engine::Shared;
using Model::Service::App;
using Models::Game;
using Page = ComposerPageController::Page;
using Event = Page::Event;

namespace {

constexpr const char* CLOSE_EVENT = "present.helper.composerpagecontroller";

struct State {
    Engine::Ref<Page> view;
    ComposerPageController::Listeners listeners;
    ComposerPageController::Situation situation = {};
    // The piece to preview when the scroll view next reports a composer; -1 leaves the choice to
    // OnChangeComposerCompleted.
    int willPlayMusicIndex = -1;
};

State& Current() {
    static State state;
    return state;
}

/// Null while the controller is closed.
Shared<Models::Composer> SelectedComposer() {
    return Current().view ? Models::Composer::GetComposerAtIndex(Current().view->SelectedComposer()) : nullptr;
}

// The game's pattern type may be Master, which is mapped to another type before it is turned into
// a category of this page.
int SelectedCategory() {
    return PageHelper::ToCategoryIndex(PageHelper::WithoutMaster(Game::GetPatternType()));
}

void Rebuild(const Shared<Models::MusicStatus>& mstatus, const Shared<Models::ComposerStatus>& cstatus, bool rotation) {
    // Without both statuses the page keeps the cards that it has.
    if (!mstatus || !cstatus) return;

    Page::Composers::Records composers;
    PageHelper::SetCollectionViewDatas(*mstatus, *cstatus, composers, rotation, /*useStateGolden=*/true);
    Current().view->RebuildComposers(std::move(composers));
}

}  // namespace

void ComposerPageController::Open(const Shared<Models::MusicStatus>& mstatus,
                                  const Shared<Models::ComposerStatus>& cstatus, Engine::Ref<Page> view,
                                  const Options& options, Engine::Action onLoaded) {
    // Must run before the state is replaced, because it needs the old view to unbind its events.
    Close();
    // The listeners start out empty, so any set before Open are lost.
    Current() = {.view = std::move(view), .listeners = {}, .situation = options.situation};
    App::AddExtraCloseEvent(CLOSE_EVENT, &Close);

    // The page is bound last, so that the only preview that starts is the one asked for.
    Rebuild(mstatus, cstatus, options.rotation);
    SetCategory(PageHelper::WithoutMaster(options.patternType.value_or(Game::GetPatternType())));
    BindEvents(options.rotation);
    SetActiveComposer(options.startComposerIndex, options.willPlayMusicIndex, false);

    Observer::Add<bool>(PageHelper::SUBSCRIBING, &UpdateValidMusics);
    Observer::Add<int64_t>(PageHelper::ALL_STATS, &UpdateComposerStat);
    Observer::Add<PageHelper::StatArguments>(PageHelper::ONE_STAT, &UpdateSpecificComposerStat);
    ComposerStatDetailController::Open(std::move(onLoaded));
}

void ComposerPageController::Close() {
    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    Observer::Remove<bool>(PageHelper::SUBSCRIBING, &UpdateValidMusics);
    Observer::Remove<int64_t>(PageHelper::ALL_STATS, &UpdateComposerStat);
    Observer::Remove<PageHelper::StatArguments>(PageHelper::ONE_STAT, &UpdateSpecificComposerStat);

    // The state is emptied before the page is unbound, so SelectedComposer already gives null
    // meanwhile. A second Close finds no page and skips this block.
    if (const Engine::Ref<Page> page = std::exchange(Current(), {}).view) {
        // OnChangeComposerCompleted uses the view without checking it, so the page must not keep
        // this callback once the view is gone.
        page->mainScrollView->onBeginToScroll = nullptr;
        for (const Event event :
             {Event::SelectComposer, Event::SelectMusic, Event::SelectSpeaker, Event::ComposerStat, Event::Category}) {
            page->RemoveEvent(event);
        }
    }
    ComposerStatDetailController::Close();
}

Engine::Ref<Page> ComposerPageController::GetView() {
    return Current().view;
}

ComposerPageController::Situation ComposerPageController::GetSituation() {
    return Current().situation;
}

ComposerPageController::Listeners& ComposerPageController::GetListeners() {
    return Current().listeners;
}

void ComposerPageController::BindEvents(bool rotation) {
    // Drops the event's first argument and passes its value on as an int, so that the handlers
    // below only deal with an index.
    const auto bind = [](Event event, auto handler) {
        GetView()->BindEvent(event, [handler](int, const Engine::Value& index) { handler(index.As<int>()); });
    };

    // No piece is asked for when the player picks a composer, hence -1.
    bind(Event::SelectComposer, [](int index) { SetActiveComposer(index, -1, false); });
    bind(Event::SelectMusic, [rotation](int index) { SelectMusic(index, rotation); });
    bind(Event::SelectSpeaker, &PlayMusic);
    bind(Event::ComposerStat,
         [](int index) { ComposerStatDetailController::Show(Models::Composer::GetComposerAtIndex(index)); });
    bind(Event::Category, [](int index) { SetCategory(PageHelper::GetPatternType(index)); });
    GetView()->mainScrollView->onBeginToScroll = &OnChangeComposerCompleted;
}

void ComposerPageController::SetActiveComposer(int index, int willPlayMusicIndex, bool animate) {
    if (!IsOpened()) return;

    // Stored before the page moves, so that it is in place whenever the scroll view reports back.
    Current().willPlayMusicIndex = willPlayMusicIndex;
    GetView()->SetActiveComposer(index, animate);
}

void ComposerPageController::OnChangeComposerCompleted(int index) {
    GetView()->SelectComposer(index, true);
    const Composer composer = SelectedComposer();
    GetListeners().selectComposerListener(composer);

    // Taken and reset before the early return, so that a request can't carry over to a later
    // composer. A request for piece 4 previews 4 once; the next report finds -1 and asks the
    // player's status instead.
    const int wanted = std::exchange(Current().willPlayMusicIndex, -1);
    const Shared<Models::MusicStatus> status = Models::Account::GetMyMusicStatus();
    if (!composer || !status) return;

    PlayMusic(wanted >= 0 ? wanted : status->QueryLastOpenPatternIndexByType(composer, Game::GetPatternType()));
}

void ComposerPageController::SetCategory(PatternType patternType) {
    if (!IsOpened()) return;

    // The choice is kept in the game and not in the state; SelectedCategory reads it back from
    // there, so the game and the page have to be set together.
    Game::SetPatternType(patternType);
    GetView()->SetSelectedCategory(PageHelper::ToCategoryIndex(patternType));
}

void ComposerPageController::PlayMusic(int index) {
    const Composer composer = SelectedComposer();
    const Music music = composer ? PageHelper::Preview(*composer, index) : nullptr;
    // When there is nothing to preview, the mark on the cards and the listener are left alone.
    if (!music) return;

    // Marks by the piece's own collectable index within the current category;
    // GetSelectedMusicIndex later finds the piece by this mark.
    GetView()->ComposerViewDatas().MarkPlaying(SelectedCategory(), music->CollectableIndex());
    Refresh();
    GetListeners().playListener(music);
}

void ComposerPageController::SelectMusic(int index, bool rotation) {
    const Composer composer = SelectedComposer();
    const Music music = composer ? composer->GetCollectableMusic(index) : nullptr;
    if (!music) return;

    // The preview starts for a locked piece too; the listener learns from the state whether it can
    // be played.
    PlayMusic(index);
    // Calls a copy, because the listener may close the controller, and that would destroy the
    // stored one while it runs.
    const auto listener = GetListeners().selectListener;
    listener(music, PageHelper::IsPlayable(*music, rotation) ? MusicState::Available : MusicState::Locked);
}

void ComposerPageController::Refresh() {
    if (IsOpened()) GetView()->mainScrollView->Refresh();
}

int ComposerPageController::GetSelectedMusicIndex(const PageHelper::Unit::MusicViewDatas& musicViewDatas) {
    // Marks of false, false, true give 2. With no mark the result is 0, so the caller gets the
    // first piece and never a negative index.
    const auto playing = std::ranges::find_if(musicViewDatas, [](const auto& music) { return music->play; });
    return playing == musicViewDatas.end() ? 0 : static_cast<int>(playing - musicViewDatas.begin());
}

void ComposerPageController::UpdateMusicViewData(const Models::MusicStatus& mstatus, const Music& music, bool rotation,
                                                 bool useStateGolden) {
    const Composer composer = IsOpened() && music ? music->GetComposer() : nullptr;
    const auto card = composer ? GetView()->ComposerViewDatas().Item(composer->Index()) : nullptr;
    if (!card) return;

    const int index = composer->FindCollectableMusicIndex(music->Code());
    // Every category is updated, not just the one on show. A piece that isn't among the composer's
    // collectable ones has a negative index, and the loop doesn't run.
    for (int category = 0; index >= 0 && category < PageHelper::Unit::CATEGORY_COUNT; ++category) {
        // Changes only the card's data; the caller has to call Refresh for the page to show it.
        card->musicViewDatas[category]->Item(index)->state = PageHelper::QueryPatternState(
            mstatus, music->Item(PageHelper::GetPatternType(category)), rotation, useStateGolden, false, false);
    }
}

void ComposerPageController::UpdateComposerStat(int64_t userObjectId) {
    if (!IsOpened()) return;

    PageHelper::UpdateComposerStat(GetView()->ComposerViewDatas(), userObjectId);
    Refresh();
}

void ComposerPageController::UpdateSpecificComposerStat(PageHelper::StatArguments args) {
    if (!IsOpened()) return;

    PageHelper::UpdateSpecificComposerStat(GetView()->ComposerViewDatas(), args);
    Refresh();
}

void ComposerPageController::UpdateValidMusics(bool) {
    const Composer composer = SelectedComposer();
    if (!composer) return;

    // The previewed piece is the one that the detail page starts, and a membership can be bought from there.
    if (const auto card = GetView()->ComposerViewDatas().Item(composer->Index())) {
        // Read before the rebuild, which replaces the cards and their marks.
        // OnChangeComposerCompleted then uses it to return to the same piece and not to the one it
        // would choose itself.
        Current().willPlayMusicIndex = GetSelectedMusicIndex(*card->musicViewDatas[SelectedCategory()]);
    }
    Rebuild(Models::Account::GetMyMusicStatus(), Models::Account::GetMyComposerStatus(), /*rotation=*/false);
}

}  // namespace Program::Presents::Helper
