/*
 * Drives one frame through a fixed order of steps and takes the whole tree down at the end. Step
 * hands control to the scene loader, the components, the tasks and the phase listeners in turn,
 * and starts pending components between them. It does not look at the paused and quit flags, which
 * are left to its caller. Quit notifies the tree while it still stands, then resets.
 */
#include "platform/engine/scene/world.h"

#include <array>
#include <vector>

#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

bool isPaused = false;
bool isQuitRequested = false;

void Run(World::Phase phase) {
    Log::Guard(World::On(phase));
    Lifecycle::StartPending();
}

}  // namespace

Listeners<>& World::On(Phase phase) {
    // The size rests on Reset being the last phase; one declared after it would fall outside the
    // array.
    static auto& phases = *new std::array<Listeners<>, static_cast<size_t>(Phase::Reset) + 1>;
    return phases[static_cast<size_t>(phase)];
}

void World::Step() {
    // Must come first: the steps below share this frame's time, and task waits compare its frame
    // count.
    Time::BeginFrame();
    // Not through Run, so that components start only after the scene loads.
    Log::Guard(On(Phase::Poll));
    Scenes::AdvanceLoads();
    Lifecycle::StartPending();
    Run(Phase::Input);

    Lifecycle::RunEachFrame();
    Lifecycle::StartPending();
    TaskScheduler::Resume();
    Lifecycle::StartPending();
    Run(Phase::Animate);
    Lifecycle::RunLateEachFrame();
    Lifecycle::StartPending();
    // Before layout, so nodes whose destruction is due are not laid out or drawn. The second call
    // below takes those that became due since.
    Lifecycle::DestroyDue();

    Run(Phase::Layout);
    Run(Phase::Mesh);
    Run(Phase::Draw);

    TaskScheduler::ResumeAtEndOfFrame();
    Lifecycle::DestroyDue();
    Lifecycle::FreeDestroyed();
}

std::span<const std::unique_ptr<Node>> World::Roots() {
    return Lifecycle::Roots();
}

uint64_t World::TreeRevision() {
    return Lifecycle::Revision();
}

void World::NotifyAll(void (*hook)(Component&)) {
    // Hooks may add or destroy roots, so the list is copied and each reference tested. Roots added
    // meanwhile are not told.
    std::vector<Ref<Node>> roots;
    for (const auto& root : Roots()) roots.push_back(root.get());
    for (const Ref<Node>& root : roots) {
        if (root) Lifecycle::Notify(*root, Lifecycle::Reach::Branch, hook);
    }
}

void World::SetPaused(bool paused) {
    // The flag changes before the hooks run, so IsPaused agrees with what they are told. Setting
    // the same value again tells nobody.
    if (std::exchange(isPaused, paused) == paused) return;
    NotifyAll([](Component& component) { component.WhenPaused(isPaused); });
}

bool World::IsPaused() {
    return isPaused;
}

void World::RequestQuit() {
    isQuitRequested = true;
}

bool World::IsQuitRequested() {
    return isQuitRequested;
}

void World::Quit() {
    NotifyAll([](Component& component) { component.WhenQuitting(); });
    Reset();
}

void World::Reset() {
    while (!Roots().empty()) Roots().front()->DestroyNow();
    Scenes::Reset();
    Resources::ForgetPrefabs();
    Lifecycle::DestroyDue();
    Lifecycle::FreeDestroyed();
    Log::Guard(On(Phase::Reset));

    // Comes after the destruction and the Reset listeners, which still see the old time.
    Time::Reset();
    isPaused = false;
    isQuitRequested = false;
}

}  // namespace Engine
