/*
 * Gives the game a static way into the piano inventory. The session pointer decides whether it is
 * open: Open creates a session and starts loading its popups, Show displays it once the load is
 * complete, and Close takes it down. The getters read through that pointer and fall back to null
 * or a first enum value without it. Claiming earned pianos is a separate path that needs no
 * session: it asks, shows the reward, and asks again until nothing is left.
 */
#include "controllers/piano/piano_inventory_controller.h"

#include "content/piano/achieve_condition.h"
#include "content/piano/piano_item.h"
#include "controllers/busy.h"
#include "controllers/piano/piano_inventory_session.h"
#include "controllers/shop/shop_controller.h"
#include "core/app/app.h"
#include "core/errors/except_handler.h"
#include "platform/runtime/enum_names.h"
#include "platform/runtime/log.h"

namespace Program::Presents::Helper {

using Engine::Action;
using Engine::Ref;
using Model::Domain::Type::PianoCategoryType;
using Model::Domain::Type::PianoGradeType;
using Model::Service::App;
using Model::Service::Content::AchieveCondition;
using Model::Service::Content::PianoItem;
using Controller = PianoInventoryController;

namespace {

constexpr const char* CLOSE_EVENT = "present.helper.pianoinvencontroller";

std::unique_ptr<PianoInventorySession> session;

/// Whoever waits for the inventory's end is closing too, and must not carry on.
void CloseWithApplication() {
    // The popup has to be aborted before Close, which empties the session and so makes GetPopup
    // return null.
    if (const auto popup = Controller::GetPopup()) popup->Abort();
    Controller::Close();
}

// Runs one round of claiming and starts the next from its own callback. Ok shows the rewards and
// then repeats, None shows them and ends with `done`, and Except ends the chain without calling
// `done`.
void ClaimNext(const Engine::Shared<std::vector<int64_t>>& skipped, const Action& done) {
    using Result = PianoItem::AchievementResult;

    AchieveCondition::UpdateCurrentValues(0);
    PianoItem::UpdateAllAchievement(skipped, [skipped, done, endBusy = BeginBusy()](Result result) {
        endBusy();
        switch (result) {
            case Result::None: return ShopController::PopRewards(done);
            case Result::Ok: return ShopController::PopRewards([skipped, done] { ClaimNext(skipped, done); });
            case Result::Except:
                Model::Service::Implement::ExceptHandler::NetworkExceptWithCritical(Engine::EnumName(result));
        }
    });
}

}  // namespace

void PianoInventoryController::OpenAndShow(Piano focused, Action endCallback, Action shownCallback) {
    if (const auto equipped = PianoItem::YourPiano(); equipped && !focused) focused = equipped->GetPiano();

    // Every category other than Normal counts as Special here, Vip included. With no piano
    // requested and none equipped, `focused` is still null and Regular opens.
    const bool isRegular = !focused || focused->CategoryType() == PianoCategoryType::Normal;
    Open(isRegular ? GroupBy::Regular : GroupBy::Special, SortBy::Basic, [=, endBusy = BeginBusy()] {
        endBusy();
        Show(focused, endCallback);
        shownCallback();
    });
}

void PianoInventoryController::Open(GroupBy groupBy, SortBy sortBy, Action loadedDoneCallback) {
    // Has to precede the registration below, since Close removes the same close event.
    if (session) Close();
    App::AddExtraCloseEvent(CLOSE_EVENT, &CloseWithApplication);
    // The shelf copies achievement progress into its records while the session is constructed, so
    // the values are updated first.
    AchieveCondition::UpdateCurrentValues(0);

    // Stored before Load runs, because a popup that fails to load calls Close, which acts only on
    // a stored session.
    session = std::make_unique<PianoInventorySession>();
    session->Load(groupBy, sortBy, std::move(loadedDoneCallback));
}

void PianoInventoryController::Show(const Piano& focused, Action endCallback) {
    // The edit popup is the last of the three to load, so its presence means that the load is
    // complete.
    if (!GetEditPopup()) {
        Engine::Log::Error("PIANOINVEN_CTRL:SHOW_ERROR:IS_NOT_OPENED");
        return endCallback();
    }
    if (IsShown()) return Engine::Log::Error("PIANOINVEN_CTRL:SHOW_ERROR:ALREADY_SHOWN");

    // Close comes first, so `endCallback` finds the inventory closed and can open another.
    session->Show(focused, [endCallback] {
        Close();
        endCallback();
    });
}

void PianoInventoryController::Close() {
    // The pointer is emptied before End runs, so a nested Close returns at once, while the local
    // keeps the session alive until End is done.
    const auto ended = std::exchange(session, nullptr);
    if (!ended) return;

    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    GetListeners() = {};
    ended->End();
}

bool PianoInventoryController::IsOpened() {
    return session != nullptr;
}

bool PianoInventoryController::IsShown() {
    return session && session->IsShown();
}

void PianoInventoryController::QueryUpdateAchievement(Action doneCallback) {
    // Each query starts with an empty list, which its rounds then share.
    ClaimNext(Engine::MakeShared<std::vector<int64_t>>(), doneCallback);
}

Controller::Piano PianoInventoryController::Selected() {
    return session ? session->Shelf().Selected() : nullptr;
}

Ref<View::Pop::Content::PianoInventoryPopup> PianoInventoryController::GetPopup() {
    return session ? session->GetPopup() : nullptr;
}

Ref<View::Content::PianoInventory::PianoInventoryView> PianoInventoryController::GetView() {
    return GetPopup() ? GetPopup()->View() : nullptr;
}

Ref<View::Pop::Content::PianoEditPopup> PianoInventoryController::GetEditPopup() {
    return session ? session->Editor().GetPopup() : nullptr;
}

Ref<View::Pop::Content::PianoEditBackPopup> PianoInventoryController::GetEditBackPopup() {
    return session ? session->Editor().GetBackPopup() : nullptr;
}

Controller::GroupBy PianoInventoryController::GetLastGroupBy() {
    return session ? session->Shelf().LastGroupBy() : GroupBy::Regular;
}

Controller::SortBy PianoInventoryController::GetLastSortBy() {
    return session ? session->Shelf().LastSortBy() : SortBy::Basic;
}

void PianoInventoryController::SetSelected() {
    if (session) session->SelectEquipped();
}

// The object outlives the sessions. Open clears it when it replaces an open inventory, so
// subscribe after Open.
Controller::Listeners& PianoInventoryController::GetListeners() {
    static Listeners listeners;
    return listeners;
}

bool PianoInventoryController::CheckGradeGroup(std::span<const PianoGradeType> grades, PianoGradeType grade) {
    return std::ranges::find(grades, grade) != grades.end();
}

}  // namespace Program::Presents::Helper
