/*
 * Carries out the soft restart over a count of frames. Open() destroys the old start-up object and
 * loads the restart scene, whose component survives the next load, brings back the first scene and
 * then removes itself. The static flag blocks a second restart until the last step or the end of
 * the world clears it.
 */
#include "core/app/restart.h"

#include "core/app/startup.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/world.h"

using namespace Engine;

namespace Program {

namespace {

constexpr int RELEASE_FRAME = 9;
constexpr int RELOAD_FRAME = 19;
constexpr int LAST_FRAME = 29;

void DestroyStartup() {
    if (const auto startup = Startup::Instance()) startup->GetNode().Destroy();
}

}  // namespace

void Restart::Open() {
    if (isRestarting_) return;

    isRestarting_ = true;
    Listeners<>& worldReset = World::On(World::Phase::Reset);
    // The listener stays registered after a restart, so a later one must not add it twice.
    if (!worldReset.Contains(&Abandon)) worldReset.Add(&Abandon);

    DestroyStartup();
    Scenes::Load(SCENE);
}

void Restart::WhenCreated() {
    GetNode().KeepAcrossScenes();
}

void Restart::WhenStarted() {
    DestroyStartup();
}

void Restart::EachFrame() {
    // The count is read before it grows, so case 19 is the twentieth frame. Each of the three
    // listed frames also releases unused resources.
    switch (frameCount_++) {
        case RELEASE_FRAME: break;
        case RELOAD_FRAME: Scenes::Load(Scenes::First()); break;
        case LAST_FRAME:
            GetNode().Destroy();
            isRestarting_ = false;
            ++generation_;
            break;
        default: return;
    }
    Resources::ReleaseUnused();
}

void Restart::Abandon() {
    isRestarting_ = false;
}

}  // namespace Program
