/*
 * Gives the framework its static face and a single present its way of closing a state. Requests,
 * updates, suspension and back are passed on to the shared _Singleton, while the getters and
 * setters work on its fields directly. CloseState and Discard touch only the instance's own
 * members.
 */
#include "core/present/present.h"

#include <algorithm>
#include <utility>

#include "core/present/present_framework.h"
#include "views/base/present_view.h"

using namespace Engine;
using Ext::Async::CancellableSignal;

namespace Program::Core {

// Constant initialization makes these ready before any dynamic initializer runs, so a static
// object elsewhere may already use them. DefaultLoadRule is a reference to Direct, not a copy.
constinit const Present::LoadRuleData Present::LoadRuleData::FlushGarbage{LoadRule::FlushGarbage};
constinit const Present::LoadRuleData Present::LoadRuleData::Direct{LoadRule::Direct};
constinit const Present::LoadRuleData& Present::DefaultLoadRule = LoadRuleData::Direct;

std::string Present::LoadRuleData::ToString() const {
    return EnumName(rule);
}

Shared<ISingleton> Present::NewSingleton() {
    return MakeShared<_Singleton>();
}

void Present::OpenNextPresent(PresentType presentType, std::optional<LoadRuleData> rule, Value openArg,
                              Action callback) {
    HoldSingleton()->Request({presentType, rule.value_or(DefaultLoadRule), std::move(openArg), std::move(callback)});
}

void Present::UpdatePresent() {
    HoldSingleton()->Update();
}

void Present::AppSuspend() {
    HoldSingleton()->Suspend();
}

void Present::AppResume() {
    // Only leaves a mark for the update to act on; a resume without a suspension before it is
    // ignored.
    if (IsSuspended()) Singleton().isResumeStart = true;
}

bool Present::IsSuspended() {
    return Singleton().isSuspended;
}

void Present::Back() {
    HoldSingleton()->Back();
}

bool Present::IsEnableBackButton() {
    return Singleton().isEnableBackButton;
}

void Present::SetIsEnableBackButton(bool enabled) {
    Singleton().isEnableBackButton = enabled;
}

Present::BackPreProcessCallback Present::BackPreProcess() {
    return Singleton().backPreProcess;
}

void Present::SetBackPreProcess(BackPreProcessCallback callback) {
    Singleton().backPreProcess = std::move(callback);
}

Present::BackPostProcessCallback Present::BackPostProcess() {
    return Singleton().backPostProcess;
}

void Present::SetBackPostProcess(BackPostProcessCallback callback) {
    Singleton().backPostProcess = std::move(callback);
}

PresentType Present::PrevPresentType() {
    return Singleton().presentTypePrev;
}

PresentType Present::CurrentPresentType() {
    // May name a present that is still loading, while CurrentPresent gives the one already loaded.
    return Singleton().presentType;
}

std::string Present::PrevPresentName() {
    return PrevPresentType().ToString();
}

std::string Present::CurrentPresentName() {
    return CurrentPresentType().ToString();
}

Shared<Present> Present::CurrentPresent() {
    return Singleton().loadedPresent;
}

bool Present::IsLoading() {
    return Singleton().preloadPresent != nullptr;
}

bool Present::IsChanging() {
    return Singleton().isChanging;
}

Action Present::OpenListener() {
    return Singleton().openListener;
}

void Present::SetOpenListener(Action listener) {
    // There is one slot, so this replaces the earlier listener; to keep both, read OpenListener
    // first and call it from the new one.
    Singleton().openListener = std::move(listener);
}

void Present::Hide() {
    // Only the step from 0 to 1 hides the view. After two calls of Hide, one Show leaves the count
    // at 1 and the view hidden, and the second brings it back.
    if (Singleton().hideCount++ == 0) Singleton().ShowView(false);
}

void Present::Show() {
    _Singleton& framework = Singleton();
    // The floor of zero keeps a surplus Show from cancelling a later Hide.
    framework.hideCount = std::max(framework.hideCount - 1, 0);
    if (framework.hideCount == 0) framework.ShowView(true);
}

bool Present::IsShown() {
    return Singleton().hideCount == 0;
}

Shared<CancellableSignal> Present::CreateGenericSignal() {
    // Closing the framework closes its present, so this one counter tells of both.
    const auto counter = Singleton().presentGeneration;
    // The signal remembers the generation at its creation: made at 3, it counts as cancelled once
    // the counter reads 4. It captures the counter itself, so checking it does not go through the
    // singleton.
    return MakeShared<CancellableSignal>([counter, generation = counter->load()] { return *counter != generation; });
}

void Present::CloseState() {
    state_ = -1;
    stateTasks_.Clear();
    // The events are moved out before they run, so one that closes the state again does not repeat
    // them, and one added meanwhile waits for the next close. They see the state as -1, because
    // SetState stores the new value only afterwards.
    std::exchange(stateCloseTasks_, {})();
}

void Present::Discard() {
    if (abstractView_) abstractView_->Discard();
}

}  // namespace Program::Core
