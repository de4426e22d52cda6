/*
 * Takes the single tour pack popup through a fixed course: Open loads and builds it hidden, Show
 * fills it with a package and puts it on screen, and Hide or Close ends it. The state of the
 * current run sits in `pass`, where a non-null `opening` means open, so a run ends by swapping in
 * an empty state. Show needs the loaded view, so callers wait for the callback of Open. The two
 * purchase offers read the package and callbacks from the same state.
 */
#include "controllers/tour_pass/tour_pass_controller.h"

#include <utility>

#include "content/music/music.h"
#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/shop/shop_steps.h"
#include "controllers/tour_pass/tour_pass_helper.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "foundation/async/cancellable_signal.h"
#include "screens/shop/passes/tour_pack_overview_popup.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents::Helper {

using namespace View::Content::Lobby::SelectTourPageUnit;
using Engine::Action;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Model::Service::App;
using Model::Service::Content::TourPackage;
using Model::Service::Implement::Analyst;
using View::Pop::Popup;
using View::Pop::Content::TourPackOverviewPopup;

namespace {

constexpr const char* CLOSE_EVENT = "present.helper.tourpasscontroller";
constexpr float INDICATOR_DELAY = 0.5f;

constexpr ShopSteps::Phrase BUY{20000030, "BUY_"};
constexpr ShopSteps::Phrase JOIN{14006101, "JOIN PRESTIGE_"};

struct {
    Shared<CancellableSignal> opening;  ///< Null while closed.
    Ref<TourPackOverviewPopup> view;
    Shared<TourPackOverviewPopup::Params> viewParam;
    bool isShown = false;
    TourPassController::Package package;
    Action endCallback, purchasedCallback;
} pass;

Shared<TourPackOverviewPopup::Params> MakeParams() {
    const auto p = MakeShared<TourPackOverviewPopup::Params>();
    // Starts unmanaged because the popup is built invisible; SetOnScreen later switches both
    // together.
    p->managed = false;
    // Back goes through the unforced Hide, so with a notice in front the first press closes only
    // the notice.
    p->onBackOverrideExternal = [](Popup&) { TourPassController::Hide(); };
    p->onClickOverrideExternal = [](Popup&, const Ref<Engine::Node>&) {
        TourPassController::Hide();
        return false;
    };
    return p;
}

void OnLoaded(const Ref<TourPackOverviewPopup>& view, const Action& loadedCallback) {
    using Event = TourPackOverviewPopup::Event;
    // A failed load or a popup of another type ends the run here, without calling
    // `loadedCallback`.
    if (!view) return TourPassController::Close(/*force=*/true);

    pass.view = view;
    pass.viewParam = MakeParams();
    view->BindEvent(Event::TourPack, [](int, const Engine::Value&) { TourPassController::PurchaseTourPack(); });
    view->BindEvent(Event::VIP, [](int, const Engine::Value&) { TourPassController::PurchaseVip(); });

    // The popup is hidden before `loadedCallback` runs, because that callback may call Show; the
    // other way round, it would be hidden again right after.
    view->Open(pass.viewParam, {}, [loadedCallback, endBusy = BeginBusy(INDICATOR_DELAY)](const Ref<Popup>& built) {
        endBusy();
        built->SetVisible(false);
        loadedCallback();
    });
}

Shared<TourPackMusicInfoViewDatas> PiecesOf(const TourPackage& pack) {
    const auto pieces = MakeShared<TourPackMusicInfoViewDatas>();
    for (const auto& music : pack.GetOrderedMusics()) {
        // The composer is named only where the pack mixes artists; otherwise the field stays
        // empty.
        pieces->Add(MakeShared<TourPackMusicInfoViewData>(pack.IsVariousArtists() ? music->ComposerName() : "",
                                                          music->Title()));
    }
    return pieces;
}

// Needs a loaded view, which both callers check first.
void SetOnScreen(bool shown) {
    pass.view->SetVisible(shown);
    pass.view->SetManaged(shown);
}

}  // namespace

void TourPassController::Open(Action loadedCallback) {
    // Ends an earlier run first, which also cancels a load still under way.
    Close(/*force=*/true);

    pass.opening = App::CreateGenerationSignal();
    App::AddExtraCloseEvent(CLOSE_EVENT, [] { Close(/*force=*/true); });
    Analyst::ViewedContent(Analyst::ViewedContentType::TourPass);

    Popup::LoadAsync(
        pass.opening, "Content/TourPackOverviewPopup", /*foremost=*/false,
        [loadedCallback](const Ref<Popup>& popup) { OnLoaded(popup.As<TourPackOverviewPopup>(), loadedCallback); });
}

void TourPassController::Show(const Package& package, Action doneCallback, Action purchasedCallback) {
    // Without a package or a loaded view nothing is shown, and both callbacks are dropped without
    // running.
    if (!package || !pass.view) return;

    pass.package = package;
    // Must precede Refresh, which returns at once while this is false. Refresh in turn precedes
    // SetOnScreen, so that the popup appears with its new contents.
    pass.isShown = true;
    Refresh();

    pass.endCallback = std::move(doneCallback);
    pass.purchasedCallback = std::move(purchasedCallback);
    SetOnScreen(true);
}

bool TourPassController::Hide(bool force) {
    if (!force) {
        if (!IsShown()) return false;
        if (const auto notice = Popup::Focused().As<View::Pop::NoticePopup>()) {
            notice->Release();
            return false;
        }
    }

    if (pass.view) SetOnScreen(false);
    // Forced, since an unforced Close calls Hide and the two would call each other without end.
    Close(/*force=*/true);
    return true;
}

void TourPassController::Close(bool force) {
    if (!IsOpened()) return;
    if (!force) {
        // While the popup is still loading or not yet shown, Hide returns early, so an unforced
        // Close leaves it open.
        Hide();
        return;
    }

    // The state is emptied before the calls below, so that whatever they set off sees the
    // controller as closed and a nested Close returns at once.
    const auto ended = std::exchange(pass, {});
    CancellableSignal::Cancel(ended.opening);
    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    if (ended.view) ended.view->Release();
}

void TourPassController::Refresh() {
    if (!IsShown()) return;

    // These are the same parameters that the view was opened with, so they are changed in place
    // and the view is then told to read them again.
    TourPackOverviewPopup::Params& p = *pass.viewParam;
    p.title = pass.package->Name();
    p.tourPackType = ToTourPackType(pass.package);
    p.tourPackInfoViewDatas = PiecesOf(*pass.package);
    p.tourPackPurchaseButtonData = {TourPassHelper::GetTourPackPurchaseLabelData(pass.package), BUY.Get()};
    p.subscribeButtonText = JOIN.Get();
    p.tourLabelData = {.isOpend = true, .packImagePath = pass.package->ImageUrl()};
    pass.view->Refresh();
}

bool TourPassController::IsOpened() {
    return pass.opening != nullptr;
}

bool TourPassController::IsShown() {
    return pass.isShown;
}

void TourPassController::PurchaseTourPack() {
    // The callbacks are passed as copies, so they outlast the Close that follows a successful
    // purchase.
    TourPassHelper::PurchaseTourPack(pass.package, pass.endCallback, pass.purchasedCallback);
}

void TourPassController::PurchaseVip() {
    TourPassHelper::PurchaseVipProduct(pass.endCallback);
}

TourPackType TourPassController::ToTourPackType(const Package& package) {
    return package->PackageType() == TourPackage::Type::Extra ? TourPackType::Extra : TourPackType::Standard;
}

}  // namespace Program::Presents::Helper
