/*
 * Parks released popups as records, each with a timer that destroys its popup unless Take,
 * Withdraw or DestroyAll comes first. Leaving the bin also stops the timer, so a reused popup is
 * not destroyed under its new user.
 */
#include "views/popups/recycle_bin.h"

#include <algorithm>
#include <utility>

#include "views/popups/popup.h"

namespace Program::View::Pop {

void RecycleBin::Keep(Popup& popup) {
    const auto discard = [this, &popup](Wait::Handle&) {
        // The record goes first, so that Take cannot hand out a popup about to be destroyed.
        Withdraw(popup);
        popup.GetNode().Destroy();
    };
    records_.push_back({popup.Name(), popup, Wait::Active(KEEP_SECONDS, false, {&popup, discard})});
}

Ref<Popup> RecycleBin::Take(const std::string& name) {
    // Popups destroyed elsewhere leave null references, which must not be matched and dereferenced
    // below.
    std::erase_if(records_, [](const RecycleInstance& record) { return !record.pop; });

    const auto found = std::ranges::find(records_, name, &RecycleInstance::name);
    if (found == records_.end()) return nullptr;

    const Ref<Popup> popup = found->pop;
    Withdraw(*popup);
    return popup;
}

void RecycleBin::Withdraw(const Popup& popup) {
    const auto found = std::ranges::find_if(records_, [&](const auto& record) { return record.pop.Get() == &popup; });
    if (found == records_.end()) return;

    // A copy, since the erase destroys the record that holds the handle.
    const Shared<Wait::Handle> timer = found->waitHandle;
    records_.erase(found);
    Wait::Stop(timer, false, false);
}

void RecycleBin::DestroyAll() {
    // The list is emptied before the walk, so a call back into the bin cannot disturb it.
    for (const RecycleInstance& record : std::exchange(records_, {})) {
        Wait::Stop(record.waitHandle, false, false);
        if (record.pop) record.pop->GetNode().Destroy();
    }
}

}  // namespace Program::View::Pop
