/*
 * Leads the collection's screen through a chain of states: the check for a welcome gift, a wait
 * until both page controllers have loaded, the composer page or the detail page, and the start of
 * a play. The chosen piece, pattern and composer are not handed from state to state but kept in
 * Game, which the listeners write and the later states read. The controllers are opened in OnOpen
 * and closed in OnClose, and their callbacks only raise flags that the loading state polls.
 */
#include "flow/collection/collection_play.h"

#include "content/game/game.h"
#include "content/session/collection_game.h"
#include "controllers/composer_page/composer_page_controller.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "controllers/ranking/ranking_helper.h"
#include "core/analytics/analyst.h"
#include "flow/composer_steps.h"
#include "flow/mode_steps.h"
#include "screens/collection/composer_page.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;
using Engine::Shared;
using Engine::Value;
using Model::Domain::Type::Analytics::ViewedContentType;
using Model::Service::Implement::Analyst;
using Program::View::Content::CollectionPlayView;
using MusicState = ComposerPageController::MusicState;

void CollectionPlay::OnOpen(const Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    // An argument that is missing or of another type gives empty options, which name no piece and
    // no composer.
    openOptions_ = openArg.TryAs<OpenOptions>().value_or(OpenOptions());

    ComposerSteps::BeginScreen(Program::View::BackgroundAnimateImage::Background::Basic,
                               *View()->composerPage->categories);
    View()->BindEvent(CollectionPlayView::Event::Back, {this, [this](int, const Value&) { OnBack(); }});
    OpenControllers();
    Analyst::ViewedContent(ViewedContentType::CollectionPlay);
    // Comes last, after the controllers have been opened, because the chain soon waits for flags
    // that only their callbacks raise.
    SetStateCheckWelcomeGift();
}

void CollectionPlay::OnClose(Core::PresentType nextPresent) {
    ComposerPageController::Close();
    PlayDetailPageController::Close();
    // Matters when the screen closes before a page was shown. After that the call does nothing.
    Reveal();
    ContentsPresent::OnClose(nextPresent);
}

void CollectionPlay::Reveal() {
    // The exchange returns the old value and leaves true behind, so Show runs on the first call
    // only, whichever path makes it.
    if (!std::exchange(isRevealed_, true)) Show();
}

void CollectionPlay::OnBack() {
    ComposerSteps::GoBackToLobby(*this);
}

void CollectionPlay::OpenControllers() {
    ComposerPageController::Open(Account::GetMyMusicStatus(), Account::GetMyComposerStatus(), View()->composerPage,
                                 {.startComposerIndex = Game::ComposerIndex()},
                                 {this, [this] { composerPageLoaded_ = true; }});

    // Only Available leads to the detail page; any other state counts as locked. The piece is not
    // stored here: the detail page opens on the code that Game holds.
    const auto chosen = [this](const Shared<Music>& music, MusicState state) {
        ComposerSteps::AnswerChoice(*this, *music, state == MusicState::Available,
                                    {this, &CollectionPlay::SetStateDetailPage});
    };
    // The play and composer listeners take null as "nothing selected" and store -1 for it.
    ComposerPageController::GetListeners() = {
        .selectListener = {this, chosen},
        .playListener = [](const Shared<Music>& music) { Game::SetMusicCode(music ? music->Code() : -1); },
        .selectComposerListener =
            [](const Shared<Composer>& composer) { Game::SetComposerIndex(composer ? composer->Index() : -1); },
    };

    PlayDetailPageController::SetNextClickListener({this, &CollectionPlay::SetStateGameStart});
    PlayDetailPageController::SetItemClickListener(&ComposerSteps::OnClickItem);
    PlayDetailPageController::Open(PlayDetailPageController::Situation::Collection,
                                   {this, [this] { detailPageLoaded_ = true; }});
}

void CollectionPlay::SetStateCheckWelcomeGift() {
    SetState(State::CheckWelcomeGift);
    ModeSteps::CheckWelcomeGift({this, &CollectionPlay::SetStateLoadComposerPage});
}

void CollectionPlay::SetStateLoadComposerPage() {
    SetState(State::LoadComposerPage);
    // Both flags are needed, since the first page may be either one. They are polled, so a
    // callback that came as early as the gift check is not lost.
    ComposerSteps::AwaitLoading(*this, [this] { return composerPageLoaded_ && detailPageLoaded_; },
                                {this, &CollectionPlay::OpenFirstPage});
}

void CollectionPlay::OpenFirstPage() {
    // Also writes the selected composer and piece into Game, so it has to run before the lines
    // below read them. For a detail piece at index 3, the result is musicIndex 3 with opensDetail
    // true: card 3 is made active and the detail page follows.
    const ComposerSteps::Destination destination = ComposerSteps::SelectDestination(openOptions_);
    if (!destination.opensDetail) return SetStateComposerPage(destination.musicIndex);

    // The card is made ready for the detail page to return to.
    ComposerPageController::SetActiveComposer(Game::ComposerIndex(), destination.musicIndex, false);
    // SetStateDetailPage does not reveal the screen itself, because it is usually entered from a
    // composer page that is already visible.
    Reveal();
    SetStateDetailPage();
}

void CollectionPlay::SetStateComposerPage(int musicIndex) {
    SetState(State::ComposerPage);
    View()->SetState(CollectionPlayView::State::ComposerPage);
    ComposerPageController::SetActiveComposer(Game::ComposerIndex(), musicIndex, false);

    Analyst::ViewedContent(ViewedContentType::CollectionPlaySelectMusic);
    ModeSteps::Uncover();
    Reveal();
}

// Needs a piece code in Game that names a piece with the chosen pattern, because both results are
// dereferenced straight away.
void CollectionPlay::SetStateDetailPage() {
    SetState(State::DetailPage);
    const Shared<Music> music = Music::GetMusic(Game::MusicCode());
    const Shared<MusicPattern> pattern = music->Item(Game::GetPatternType());

    const auto loaded = [this, pattern](int64_t, PatternType, const RankingHelper::Group& group) {
        // The ranking is answered later, when the player may have gone on to another state. The
        // answer is then dropped and Game's short ranking stays as it was.
        if (!IsCurrentState(State::DetailPage)) return;

        Game::SetShortRankingGroup(group);
        PlayDetailPageController::ShowCollection(group, pattern);
    };
    ComposerPageController::PlayMusic(music->CollectableIndex());
    RankingHelper::LoadMusicRankingPage(false, false, false, 0, pattern->Code(), pattern->Type(), {this, loaded});

    Analyst::ViewedContent(ViewedContentType::CollectionPlaySetting);
    ModeSteps::Uncover();
}

void CollectionPlay::SetStateGameStart() {
    SetState(State::GameStart);
    Analyst::ViewedContent(ViewedContentType::CollectionPlayTryIngame);
    // The state and the analytics entry are set before this check, so a piece that does not open
    // still counts as a tried play.
    if (!ModeSteps::ContentOpens({Music::GetPatternAtMusicCode(Game::MusicCode(), Game::GetPatternType())})) return;

    // This same method is handed over as the follow-up, so a repeated start passes the content
    // check again and takes the piece and pattern that Game holds by then.
    const auto answered = ModeSteps::AwaitStart<CollectionGame::PlayResult>(ViewedContentType::CollectionPlayIngame,
                                                                            {this, &CollectionPlay::SetStateGameStart});
    CollectionGame::Start(Music::GetMusic(Game::MusicCode()), Game::GetPatternType(), ModeSteps::ChosenItems(),
                          {this, answered});
}

}  // namespace Program::Presents
