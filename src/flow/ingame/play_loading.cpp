/*
 * Puts up and takes down the loading screens around a play, and holds the progress that fills
 * their gauge. On the way in, both screens start from the same reset of LoadingView, and the
 * league one then adds its ranking and the details of the chosen piece. On the way out, the
 * present is hidden under the loading screen and shown again before that fades. The progress is
 * one process-wide object, and its setters pass each change on to the gauge.
 */
#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/league/league.h"
#include "content/music/music.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "core/present/present.h"
#include "flow/convert_helper.h"
#include "flow/ingame/play_settings.h"
#include "foundation/time/sub_progress.h"
#include "screens/loading/loading_view.h"
#include "screens/ranking/league/league_ranking_view_data.h"
#include "views/background/background_animate_image.h"
#include "views/base/present_view.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Core::Present;
using Engine::Shared;
using View::Common::LoadingView;

namespace {

using PlayInfo = LoadingView::PlayInfoLabel;

constexpr float PRESENT_FADE_IN_SECONDS = 0.1f;

// It stays installed until another one, or null, takes its place, so the getters go on reading a
// finished load till then.
Shared<Ext::SubProgress> keepSubProgress;

void OpenIngamePage(LoadingView::PageType page) {
    View::BackgroundAnimateImage::SetAnimate(false);
    View::BackgroundAnimateImage::SetProgress(0);

    LoadingView::On(page, /*isIngame=*/true);
    // Set back by hand, so that the gauge does not open on the value that an earlier load left.
    LoadingView::SetProgress(0);
    LoadingView::SetState(LoadingView::State::Loading);
    LoadingView::SetGaugeVisible(true);
    LoadingView::SetLoadingTextVisible(false);
    LoadingView::SetBodyVisible(true);
    LoadingView::SetCopyVisible(false);
    LoadingView::ResetLightAnim(false);
}

PlayInfo::SequencerType SequencerTypeOf(PatternType type) {
    if (type == PatternType::Normal) return PlayInfo::SequencerType::A;
    return type == PatternType::Hard ? PlayInfo::SequencerType::B : PlayInfo::SequencerType::C;
}

PlayInfo::NoteVisibleOption VisibilityOf(NoteVisibleType option) {
    if (option == NoteVisibleType::FadeIn) return PlayInfo::NoteVisibleOption::FadeIn;
    return option == NoteVisibleType::FadeOut ? PlayInfo::NoteVisibleOption::FadeOut
                                              : PlayInfo::NoteVisibleOption::None;
}

void ShowPlayInfo() {
    const PatternType type = Game::GetPatternType();
    const Shared<MusicPattern> pattern = Music::GetPatternAtMusicCode(Game::MusicCode(), type);
    // Without a pattern for the chosen piece and type the label is left as it was.
    if (!pattern) return;

    const View::Common::DifficultLabel::Data difficulty{
        ConvertHelper::ToDiffType(type), static_cast<uint32_t>(pattern->Difficult()), pattern->UnknownDifficult()};
    const Shared<Music> music = pattern->GetMusic();
    LoadingView::SetDifficultyLabel(difficulty, Game::Speed(), VisibilityOf(Game::NoteVisibleOption()),
                                    SequencerTypeOf(type), /*isMaster=*/false, music->ComposerName(), music->Title());
}

void SetPresentAlpha(float alpha) {
    // Looked up at each call, so a running fade follows whichever present is current by then, and
    // does nothing while there is none or it has no view.
    const Shared<Present> present = Present::CurrentPresent();
    if (present && present->AbstractView()) present->AbstractView()->SetGroupAlpha(alpha);
}

}  // namespace

void PlaySettings::ShowGenericLoading() {
    OpenIngamePage(LoadingView::PageType::Basic);
}

void PlaySettings::ShowLeagueIngameLoading() {
    const Shared<League> league = League::CurrentLeague();
    const Shared<Composer> composer = Composer::GetComposerAtIndex(Game::ComposerIndex());
    // The pointers are tested first because the score test uses both. Any of the three conditions
    // leads to the plain screen.
    if (!league || !composer || league->IsAllZeroScore(composer->Code())) return ShowGenericLoading();

    OpenIngamePage(LoadingView::PageType::League);

    const auto rows = Engine::MakeShared<View::Content::Ranking::LeagueRankingViewDatas>();
    LeagueRankingHelper::SetLeagueRankingViewDatas(league, composer, *rows);
    LoadingView::SetRankingViewDatas(rows);
    const auto titles = LeagueRankingHelper::GetLoadingTopLabelData();
    LoadingView::SetRankingTopLabel(titles.rank, titles.playerAndPrincipals, titles.score);
    ShowPlayInfo();
}

void PlaySettings::HideGenericLoading() {
    if (LoadingView::IsActive()) LoadingView::Off();
}

void PlaySettings::ShowOutgameLoading() {
    Present::Hide();
    LoadingView::OnWithFade(LoadingView::PageType::Basic, /*isIngame=*/true, {}, /*fast=*/true);
    LoadingView::SetState(LoadingView::State::None);
    LoadingView::SetGaugeVisible(true);
    LoadingView::ResetLightAnim(true);
}

void PlaySettings::HideOutgameLoading(bool showPresent) {
    // A second call therefore does not show the view or fade it in again.
    if (!LoadingView::IsActive()) return;

    Present::Show();
    if (showPresent) {
        // The alpha drops to 0 before the wait begins; otherwise the view, shown just above, could
        // appear at full strength for a frame. From then on the progress of the wait serves as the
        // alpha.
        SetPresentAlpha(0);
        View::Wait::ActiveWithProgress(PRESENT_FADE_IN_SECONDS, /*locked=*/true,
                                       [](View::Wait::Handle& wait) { SetPresentAlpha(wait.Progress()); });
    }
    LoadingView::OffWithFade({}, /*fast=*/true);
}

Shared<Ext::SubProgress> PlaySettings::LoadingSubProgressInstance() {
    return keepSubProgress;
}

void PlaySettings::SetLoadingSubProgressInstance(Shared<Ext::SubProgress> progress) {
    keepSubProgress = std::move(progress);
}

float PlaySettings::LoadingDestination() {
    return keepSubProgress ? keepSubProgress->ProgressEnd() : 0;
}

void PlaySettings::SetLoadingDestination(float end) {
    // The gauge gets the overall progress after the change, not the position within the sub-range.
    if (keepSubProgress) LoadingView::SetProgress(keepSubProgress->SetDestination(end).Progress());
}

float PlaySettings::GetLoadingSubProgress() {
    return keepSubProgress ? keepSubProgress->GetSubProgress() : 0;
}

void PlaySettings::SetLoadingSubProgress(float t) {
    // Here t is a position within the current sub-range: 1 fills the gauge up to
    // LoadingDestination, which is the whole of it only when that is 1.
    if (keepSubProgress) LoadingView::SetProgress(keepSubProgress->SetSubProgress(t).Progress());
}

float PlaySettings::GetLoadingProgress() {
    return keepSubProgress ? keepSubProgress->Progress() : 0;
}

}  // namespace Program::Presents::Helper
