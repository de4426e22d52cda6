/*
 * Runs the loading screen through static calls that look up its instance. On and OnWithFade open a
 * page, and the setters then reach whichever page is current, so open the page before setting its
 * progress, state or ranking. A fade lives in fade_, callback_ and the playing clip: StartFade
 * sets them up, EachFrame finishes the fade when the clip ends, and ShowAtOnce cuts it short.
 */
#include "screens/loading/loading_view.h"

#include <utility>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "screens/loading/league_loading_page.h"
#include "toolkit/engine/clip_helpers.h"

namespace Program::View::Common {

using Content::Loading::BaseLoadingPage;
using Content::Loading::BasicLoadingPage;
using Content::Loading::LeagueLoadingPage;

template <class T>
Ref<T> LoadingView::Page() {
    const Ref<LoadingView> view = Instance();
    // The cast gives null for a page of another type, so setters meant for one kind of page skip
    // the others.
    return view ? dynamic_cast<T*>(view->CurrentLoadingPage().Get()) : nullptr;
}

void LoadingView::On(PageType pageType, bool isIngame) {
    const Ref<LoadingView> view = Instance();
    if (!view) return;

    view->ShowAtOnce(true);
    view->OpenPage(pageType, isIngame);
}

void LoadingView::Off() {
    if (const auto view = Instance()) view->ShowAtOnce(false);
    if (const auto page = Page()) page->Off();
}

void LoadingView::OnWithFade(PageType pageType, bool isIngame, Action doneCallback, bool fast) {
    const Ref<LoadingView> view = Instance();
    // A screen that is already active keeps its page, and pageType and isIngame are ignored.
    if (!view || IsActive()) return doneCallback();

    view->SetActive(true);
    // This can run a callback left from an earlier fade, which still finds the previous page type
    // because OpenPage comes after.
    view->StartFade(FadeType::In, std::move(doneCallback), fast);
    view->OpenPage(pageType, isIngame);
}

void LoadingView::OffWithFade(Action doneCallback, bool fast) {
    if (!IsActive()) return doneCallback();

    // The screen stays active until EachFrame sees the clip end, while its page is turned off as
    // the fade begins.
    Instance()->StartFade(FadeType::Out, std::move(doneCallback), fast);
    if (const auto page = Page()) page->Off();
}

bool LoadingView::IsActive() {
    return Instance() && Instance()->IsActivated();
}

LoadingView::State LoadingView::GetState() {
    return Instance() ? Instance()->state_ : State::None;
}

void LoadingView::SetState(State state) {
    // The view keeps the state even without a page, but a page opened later is not told of it.
    if (const auto view = Instance()) view->state_ = state;
    if (const auto page = Page()) page->SetIsLoading(state == State::Loading);
}

float LoadingView::Progress() {
    return Page() ? Page()->Progress() : 0;
}

void LoadingView::SetProgress(float progress) {
    if (const auto page = Page()) page->SetProgress(progress);
}

bool LoadingView::GaugeVisible() {
    return Page() && Page()->GaugeVisible();
}

void LoadingView::SetGaugeVisible(bool visible) {
    if (const auto page = Page()) page->SetGaugeVisible(visible);
}

void LoadingView::SetLoadingTextVisible(bool visible) {
    if (const auto page = Page()) page->SetLoadingTextVisible(visible);
}

void LoadingView::SetCopyVisible(bool visible) {
    if (const auto page = Page()) page->SetCopyVisible(visible);
}

void LoadingView::SetBodyVisible(bool visible) {
    if (const auto page = Page<BasicLoadingPage>()) page->SetBodyVisible(visible);
}

void LoadingView::ResetLightAnim(bool animate) {
    if (const auto page = Page<BasicLoadingPage>()) page->ResetLightAnim(animate);
}

void LoadingView::SetRankingViewDatas(const Shared<Content::Ranking::LeagueRankingViewDatas>& viewDatas) {
    if (const auto page = Page<LeagueLoadingPage>()) page->ResetViewDatas(viewDatas);
}

void LoadingView::SetRankingTopLabel(std::string rank, std::string playerAndPrincipals, std::string score) {
    if (const auto page = Page<LeagueLoadingPage>())
        page->SetRankingTopLabel({std::move(rank), std::move(playerAndPrincipals), std::move(score)});
}

void LoadingView::SetDifficultyLabel(const std::optional<DifficultLabel::Data>& data, int speed,
                                     PlayInfoLabel::NoteVisibleOption visible, PlayInfoLabel::SequencerType seqType,
                                     bool isMaster, std::string_view composerName, std::string_view musicName) {
    if (!Instance()) return;

    // The label belongs to the screen, not to a page, so it is filled whatever page is current.
    PlayInfoLabel& label = *Instance()->playInfoLabel;
    label.SetDifficultyLabel(data);
    label.SetOptions(speed, visible, seqType, isMaster);
    label.SetPlayInfo(composerName, musicName);
}

Ref<BaseLoadingPage> LoadingView::CurrentLoadingPage() const {
    if (pageType_ == PageType::Basic) return basicLoadingPage;
    if (pageType_ == PageType::League) return leagueLoadingPage;
    return {};
}

void LoadingView::SetPageType(PageType pageType, bool isIngame) {
    // Here isIngame alone decides whether the play info shows, while OpenPage also hides it for
    // the basic page.
    ChoosePage(pageType, isIngame);
}

void LoadingView::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
    Ext::Quelt3D::UI::UICache::OptimizeAnimPairOnetime(animBase);
}

void LoadingView::EachFrame() {
    if (fade_ == FadeType::None || animBase.Animation()->IsPlaying()) return;

    // Both fields are cleared before the callback runs, so it can start another fade without
    // losing that fade's state. After a fade out the screen is deactivated before the caller hears
    // of it.
    if (std::exchange(fade_, FadeType::None) == FadeType::Out) SetActive(false);
    std::exchange(callback_, nullptr)();
}

void LoadingView::ChoosePage(PageType pageType, bool showsPlayInfo) {
    basicLoadingPage->SetVisible(pageType == PageType::Basic);
    leagueLoadingPage->SetVisible(pageType == PageType::League);
    playInfoLabel->SetVisible(showsPlayInfo);
    pageType_ = pageType;
}

void LoadingView::OpenPage(PageType pageType, bool isIngame) {
    ChoosePage(pageType, isIngame && pageType != PageType::Basic);
    if (const auto page = CurrentLoadingPage()) page->On();
}

void LoadingView::ShowAtOnce(bool shown) {
    // A fade that ran on would take the alpha back.
    animBase.Animation()->Stop();
    SetActive(shown);
    canvasGroup->SetAlpha(1);
    // The clip has stopped, so a fade_ left set would make EachFrame take the fade for finished,
    // call back, and after a fade out hide the screen.
    fade_ = FadeType::None;
}

void LoadingView::StartFade(FadeType fade, Action doneCallback, bool fast) {
    fade_ = fade;
    canvasGroup->SetAlpha(fade == FadeType::In ? 0 : 1);

    animBase.SetCurrentAnimPair(fade == FadeType::In ? 0 : 1);
    Ext::Quelt3D::QueltExtension::ForcePlay(animBase.Animation());
    animBase.CurrentAnimState()->SetSpeed(fast ? 2 : 1);

    // The new callback is stored before the one it replaces is called, so the caller of an
    // interrupted fade is still answered.
    std::exchange(callback_, std::move(doneCallback))();
}

}  // namespace Program::View::Common
