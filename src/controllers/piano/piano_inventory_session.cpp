/*
 * Runs one opening of the inventory from load to teardown. Load fetches the inventory, edit-back
 * and edit popups one after another, then calls back; Show opens the first of them, and End undoes
 * what both have set up. Events from the list change the shelf's order or open the editor, after
 * which the view is told to read its data again. The shelf's data object is shared with the popup,
 * so a new order reaches it without being assigned again.
 */
#include "controllers/piano/piano_inventory_session.h"

#include "content/piano/piano_item.h"
#include "controllers/account/account_resource_controller.h"
#include "controllers/piano/piano_texts.h"
#include "controllers/without_top_bar.h"
#include "core/analytics/analyst.h"
#include "core/observer/observer.h"
#include "foundation/async/cancellable_signal.h"
#include "views/background/background_animate_image.h"

namespace Program::Presents::Helper {

using Engine::Ref;
using Engine::Value;
using Model::Domain::Type::PianoCategoryType;
using Model::Service::Content::Piano;
using Model::Service::Content::PianoItem;
using Model::Service::Implement::Analyst;
using View::BackgroundAnimateImage;
using View::Content::PianoInventory::PianoInventoryView;
using View::Pop::Popup;
using View::Pop::Content::PianoEditBackPopup;
using View::Pop::Content::PianoEditPopup;

namespace {

constexpr const char* CHEST_CLOSED = "chest.closed";

/// A list of no more cards than this is all in view.
constexpr int CARDS_IN_VIEW = 3;

int CountOf(PianoCategoryType category, bool ownedOnly) {
    return Piano::QueryCount(ownedOnly, true, false, {}, true, category);
}

}  // namespace

// Each popup is requested from the callback of the one before, so the lambdas below are written in
// reverse order of running. The callback waits in a member, so it is lost with the session if that
// ends first.
void PianoInventorySession::Load(GroupBy groupBy, SortBy sortBy, Engine::Action onLoaded) {
    Core::Observer::Add(CHEST_CLOSED, Engine::Action(this, &PianoInventorySession::Refresh));
    oldBackground_ = BackgroundAnimateImage::GetCurrentSprite();
    onLoaded_ = std::move(onLoaded);
    loadWait_ = View::Wait::Active(View::Wait::UNTIL_STOPPED, /*locked=*/true);

    const auto editLoaded = [this](const Ref<Popup>& popup) {
        editor_.Adopt(popup.As<PianoEditPopup>());
        View::Wait::Stop(std::exchange(loadWait_, nullptr), /*isCompleted=*/false, /*immediate=*/true);
        // Taken out of the member before the call, so the callback stays alive even if it closes
        // the inventory and destroys this session.
        std::exchange(onLoaded_, nullptr)();
    };
    const auto backLoaded = [this, editLoaded](const Ref<Popup>& popup) {
        editor_.Adopt(popup.As<PianoEditBackPopup>());
        LoadPopup(PianoEditPopup::NAME, /*foremost=*/true, editLoaded);
    };
    LoadPopup(InventoryPopup::NAME, /*foremost=*/false, [=, this](const Ref<Popup>& popup) {
        // Adopt sets `pop_`, through which Sort reaches the view, so the two cannot change places.
        Adopt(popup.As<InventoryPopup>());
        Sort(groupBy, sortBy);
        LoadPopup(PianoEditBackPopup::NAME, /*foremost=*/false, backLoaded);
    });
}

void PianoInventorySession::LoadPopup(const char* name, bool foremost, Loaded next) {
    // The signal holds the lifeline and not `this`, so it can still be asked after the session is
    // gone.
    const auto hasEnded =
        Engine::MakeShared<Ext::Async::CancellableSignal>([life = GetLifeline()] { return !life.IsAlive(); });
    Popup::LoadAsync(hasEnded, name, foremost, [next](const Ref<Popup>& popup) {
        // One missing popup ends the whole inventory: the chain stops here and the load callback
        // is never called.
        if (!popup) return PianoInventoryController::Close();
        next(popup);
    });
}

void PianoInventorySession::Adopt(const Ref<InventoryPopup>& popup) {
    pop_ = popup;
    pop_->SetShow(false);

    PianoTexts::Fill(*popParams_);
    popParams_->viewDatas = shelf_.ViewDatas();
    popParams_->hideScene = popParams_->solo = true;
    popParams_->managed = false;
    popParams_->recycle = false;
    popParams_->onBackOverrideExternal = {this, [this](Popup&) { OnBack(); }};

    using Event = PianoInventoryView::Event;
    // Unwraps the index that the view sends as a Value, so that the handlers can take a plain int.
    const auto bind = [this](Event event, Engine::Delegate<void(int)> handler) {
        pop_->View()->BindEvent(event, {this, [handler](int, const Value& index) { handler(index.As<int>()); }});
    };
    bind(Event::Category, {this, &PianoInventorySession::OnCategory});
    bind(Event::Sort, {this, &PianoInventorySession::OnSort});
    // The index is a position in the list as currently filtered and sorted, not in the catalogue.
    bind(Event::Piano, [this](int index) { editor_.Open(shelf_.Listed(index)); });
}

void PianoInventorySession::Show(const PianoShelf::Piano& focused, Engine::Action onClosed) {
    // IsShown is true from here on, before the popup has finished opening, which makes the
    // controller refuse a second Show.
    unmgrPopHandle_.emplace(pop_);
    restoreTopBar_ = WithTopBar();
    Analyst::ViewedContent(Analyst::ViewedContentType::PianoInventory);

    const auto opened = [this, focused](const Ref<Popup>&) {
        pop_->SetManaged(true);
        pop_->View()->SortButton()->SetOption(static_cast<int>(shelf_.LastSortBy()));
        // Has to precede Focus, which falls back to the selected piano when `focused` is null.
        SelectEquipped();
        CountCategories();
        pop_->ResetViewDatas();
        Focus(focused, /*animate=*/false, /*isEquip=*/false);
    };
    pop_->Open(popParams_, [onClosed](const auto&) { onClosed(); }, {this, opened});
}

// Also has to work after a load that was cut short, so the popup, the indicator and the top bar's
// restore action may each be absent.
void PianoInventorySession::End() {
    unmgrPopHandle_.reset();
    if (const Engine::Action restore = std::exchange(restoreTopBar_, nullptr)) restore();
    // Builds the same object and method pair that Load registered, so that the observer can find
    // it.
    Core::Observer::Remove(CHEST_CLOSED, Engine::Action(this, &PianoInventorySession::Refresh));
    // The handle is still set only if the load did not finish; the last load callback clears it.
    if (loadWait_) View::Wait::Stop(loadWait_, /*isCompleted=*/false, /*immediate=*/true);
    BackgroundAnimateImage::SetCurrentSprite(oldBackground_);

    editor_.End();
    if (pop_) pop_->Release();
}

void PianoInventorySession::OnCategory(int index) {
    const GroupBy group = index == 1 ? GroupBy::Special : GroupBy::Regular;
    // Changes the group but keeps the player's last sort order; OnSort does the reverse.
    Sort(group, shelf_.LastSortBy());
    pop_->StopJumpScrolling();
    pop_->ResetViewDatas();
    PianoInventoryController::GetListeners().selectGroupListener(group);
}

void PianoInventorySession::OnSort(int option) {
    // The options follow the values of SortBy, as Show relies on when it casts the last order to
    // set the button. Option 2 gives Hidden, and an unknown option gives Basic.
    const SortBy order = option == 1 ? SortBy::Achievement : option == 2 ? SortBy::Hidden : SortBy::Basic;
    Sort(shelf_.LastGroupBy(), order);
    pop_->ResetViewDatas();
    PianoInventoryController::GetListeners().selectSortListener(order);
}

void PianoInventorySession::OnBack() {
    if (editor_.IsVisible()) return editor_.GetPopup()->OnBack();
    // Close destroys this session, so no member may be used after it.
    PianoInventoryController::Close();
}

// Updates the data only. Callers reset the view themselves, because during the load there is
// nothing on screen to reset.
void PianoInventorySession::Sort(GroupBy groupBy, SortBy sortBy) {
    using Category = InventoryPopup::Category;

    shelf_.Sort(groupBy, sortBy);
    pop_->View()->SetSortButtonVisible(true);
    popParams_->category = groupBy == GroupBy::Special ? Category::Special : Category::Regular;
}

void PianoInventorySession::SelectEquipped() {
    const auto equipped = PianoItem::YourPiano();
    // With nothing equipped the selection becomes null, and no card is marked.
    shelf_.Select(equipped ? equipped->GetPiano() : nullptr);
    // Without a skin the current background stays. End puts back the one that Load remembered.
    if (const auto hall = AccountResourceController::GetSelectedPianoBackSkin()) {
        BackgroundAnimateImage::SetCurrentSprite(hall);
    }
}

void PianoInventorySession::Focus(const PianoShelf::Piano& piano, bool animate, bool isEquip) {
    // A list of 3 cards is left where it is; from 4 on it is moved.
    if (shelf_.ViewDatas()->Count() > CARDS_IN_VIEW) pop_->View()->SetFocus(shelf_.FocusIndex(piano, isEquip), animate);
}

void PianoInventorySession::CountCategories() {
    const auto regular = [](bool ownedOnly) { return CountOf(PianoCategoryType::Normal, ownedOnly); };
    const auto special = [](bool ownedOnly) {
        // Vip pianos share the Special tab: 1 owned special and 1 owned Vip make 2.
        return CountOf(PianoCategoryType::Special, ownedOnly) + CountOf(PianoCategoryType::Vip, ownedOnly);
    };

    PianoInventoryView& view = *pop_->View();
    view.SetCategoryInfo(static_cast<int>(GroupBy::Regular), regular(true), regular(false), true);
    view.SetCategoryInfo(static_cast<int>(GroupBy::Special), special(true), special(false), special(true) > 0);
}

// Runs whenever a chest closes, which can happen at any stage. Before the popup is there only the
// records are updated, before it has started the list is also sorted, and after that the view and
// the editor follow.
void PianoInventorySession::Refresh() {
    shelf_.RefreshAll();
    if (!pop_) return;

    Sort(shelf_.LastGroupBy(), shelf_.LastSortBy());
    if (!pop_->IsStarted()) return;

    pop_->ResetViewDatas();
    Focus(nullptr, /*animate=*/false, /*isEquip=*/false);
    CountCategories();
    editor_.Refresh();
}

}  // namespace Program::Presents::Helper
