/*
 * Loads the ranking popup ahead of time, shows it for a group, and reports what the player saw
 * when it is hidden again. Three file-level variables hold the state: `view` is set from Open to
 * Close, `pager` exists only while the ranking is shown, and `onEnd` waits for the next Hide. The
 * order is Open, then any number of Show and Hide pairs, then Close; Show does nothing before
 * Open.
 */
#include "controllers/ranking/ranking_controller.h"

#include "account/pictures/common_resources.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/ranking/ranking_pager.h"
#include "core/analytics/analyst.h"
#include "core/present/present.h"
#include "screens/top_bar/top_view.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Model::Service::Implement::Analyst;
using View::Common::TopView;
using View::Pop::Popup;
using View::Pop::Content::RankingPopup;

namespace {

constexpr int64_t RANK_TEXT = 17002000;
constexpr int64_t PLAYER_TEXT = 17002001;
constexpr int64_t SCORE_TEXT = 17002002;
constexpr int64_t ACCURACY_TEXT = 17002003;
constexpr int64_t TOP_RANK_TEXT = 17012004;
constexpr int64_t MY_RANK_TEXT = 17012005;

Ref<RankingPopup> view;
Shared<RankingPager> pager;  ///< While it is shown.
RankingController::OnEnd onEnd;

Shared<RankingPopup::Params> MakeParams() {
    const auto p = MakeShared<RankingPopup::Params>();
    p->rankHeader = Locale::Get(RANK_TEXT, "RANK_");
    p->playerHeader = Locale::Get(PLAYER_TEXT, "PLAY_");
    p->scoreHeader = Locale::Get(SCORE_TEXT, "SCOR_");
    p->accuracyHeader = Locale::Get(ACCURACY_TEXT, "ACCU_");
    p->topRankText = Locale::Get(TOP_RANK_TEXT, "Top Rank_");
    p->myRankText = Locale::Get(MY_RANK_TEXT, "My Rank_");
    p->viewDatas = MakeShared<View::Content::Ranking::RankingViewDatas>();
    p->myViewData = MakeShared<View::Content::Ranking::RankingViewData>();

    // It is loaded hidden, so it starts unmanaged; Show and Hide switch this together with its
    // visibility.
    p->managed = false;
    p->recycle = false;
    p->onBackOverrideExternal = [](Popup&) { RankingController::Hide(false); };
    p->onClickOverrideExternal = [](Popup&, const Ref<Engine::Node>&) {
        RankingController::Hide(false);
        return false;
    };
    return p;
}

}  // namespace

void RankingController::Open(Engine::Action onLoaded) {
    // onLoaded also runs when the popup is already there or cannot be loaded, so a caller that
    // waits for it is not left hanging.
    if (IsOpened()) return onLoaded();

    const auto prefab = CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_RankingPopup);
    view = Popup::Load(RankingPopup::NAME, false, prefab).As<RankingPopup>();
    if (!view) return onLoaded();

    Analyst::ViewedContent(Analyst::ViewedContentType::Ranking);
    // BeginBusy runs while this callback is being made, before the popup starts to open, and the
    // callback ends the busy state.
    view->Open(MakeParams(), {}, [onLoaded, endBusy = BeginBusy()](const Ref<Popup>& popup) {
        endBusy();
        popup->SetVisible(false);
        onLoaded();
    });
}

void RankingController::Close(bool force) {
    // Without force, a Hide that returns false leaves the popup loaded. With force, Hide is
    // skipped and onEnd is dropped without being called.
    if (!force && !Hide(false)) return;

    pager = nullptr;
    onEnd = nullptr;
    // `view` is emptied before Release, so IsOpened is already false while the popup goes.
    if (const Ref<RankingPopup> popup = std::exchange(view, {})) popup->Release();
}

void RankingController::Show(const Group& group, OnEnd endCallback) {
    if (!group || !IsOpened()) return;

    // Only the step from hidden to shown hides these two. A second Show for another group just
    // replaces the callback and the pager, and one Hide still restores everything.
    if (!IsShown()) {
        TopView::Show(false);
        Core::Present::Hide();
    }
    onEnd = std::move(endCallback);
    view->SetVisible(true);
    view->SetManaged(true);

    pager = MakeShared<RankingPager>(view, group);
    pager->FocusMyRank();
}

bool RankingController::Hide(bool force) {
    if (!IsShown()) return false;

    // Another ranking popup is in focus, so that one is closed and this one stays. The false
    // result also stops an unforced Close.
    if (const auto other = Popup::Focused().As<RankingPopup>(); !force && other && other != view) {
        other->Close();
        return false;
    }

    TopView::Show(true);
    Core::Present::Show();
    // Being shown depends on the pager alone, so the view is checked separately; the top bar and
    // the scene come back even without it.
    if (view) {
        view->SetVisible(false);
        view->SetManaged(false);
    }

    // Both the pager and the callback are taken out before the callback runs. It therefore finds
    // the ranking hidden and may call Show again without its new callback being cleared.
    const RankingPager::Seen seen = std::exchange(pager, nullptr)->WhatWasSeen();
    std::exchange(onEnd, nullptr)(seen.myRank, seen.cachedGroup, seen.isShownMyRank);
    return true;
}

bool RankingController::IsOpened() {
    return static_cast<bool>(view);
}

bool RankingController::IsShown() {
    return pager != nullptr;
}

}  // namespace Program::Presents::Helper
