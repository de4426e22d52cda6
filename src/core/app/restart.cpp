#include "core/app/restart.h"

#include "core/app/startup.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/scenes.h"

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

void Restart::WhenDestroyed() {
    const bool cutShort = frameCount_ <= LAST_FRAME;
    if (cutShort) isRestarting_ = false;
}

}  // namespace Program
