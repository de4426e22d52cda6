/*
 * Passes the title's progress, loading state and visibility on to static calls of LoadingView, and
 * keeps only the version label itself. No copy of that state is held here, so the getters report
 * whatever the loading screen has now.
 */
#include "screens/title/title_view.h"

#include "screens/loading/loading_view.h"
#include "views/base/elements.h"

namespace Program::View::Content {

using Common::LoadingView;

std::string TitleView::Version() const {
    return Elements::TextOf(version);
}

void TitleView::SetVersion(std::string_view text) {
    Elements::SetText(version, text);
}

float TitleView::Progress() const {
    return LoadingView::Progress();
}

void TitleView::SetProgress(float progress) {
    LoadingView::SetProgress(progress);
}

bool TitleView::Loading() const {
    return LoadingView::GetState() == LoadingView::State::Loading;
}

void TitleView::SetLoading(bool loading) {
    // Clearing the flag sets None, whatever state the screen was in before.
    LoadingView::SetState(loading ? LoadingView::State::Loading : LoadingView::State::None);
}

bool TitleView::MainViewVisible() const {
    return LoadingView::IsActive();
}

void TitleView::SetMainViewVisible(bool visible) {
    // Skips the call when nothing changes, so a screen that is already up is not opened again.
    if (visible == MainViewVisible()) return;
    visible ? LoadingView::On(LoadingView::PageType::Basic, /*isIngame=*/false) : LoadingView::Off();
}

void TitleView::Done(Action callback) {
    LoadingView::OffWithFade(std::move(callback));
}

void TitleView::WhenCreated() {
    PresentView::WhenCreated();

    // The screen is opened before its parts are set. It starts out not loading, until
    // SetLoading(true) is called.
    LoadingView::OnWithFade(LoadingView::PageType::Basic, /*isIngame=*/false);
    SetLoading(false);
    LoadingView::SetGaugeVisible(true);
    LoadingView::SetLoadingTextVisible(true);
    LoadingView::SetCopyVisible(true);
    LoadingView::SetBodyVisible(true);
    LoadingView::ResetLightAnim(true);
}

}  // namespace Program::View::Content
