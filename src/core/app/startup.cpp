/*
 * Ties the application's life to scene objects. Startup opens App when created, opens the first
 * present when started, and forwards frames and pauses; PostUpdater runs the late update, and
 * Terminator closes App when destroyed. The current Startup is kept in a static reference, through
 * which a restart finds it.
 */
#include "core/app/startup.h"

#include <utility>

#include "core/app/app.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/present/present.h"
#include "platform/engine/scene/node.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"

using namespace Engine;

namespace Program {

using Core::Present;
using Core::PresentType;
using Model::Service::App;

namespace {

Ref<Startup> instance;
PresentType forceStartPresent;

// A failing step costs one frame's work and a warning, and the next frame tries again.
void RunWarningOfFailure(void (*step)()) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

void DestroyAndForget(Ref<Node>& node) {
    if (node) node->Destroy();
    node = nullptr;
}

}  // namespace

Ref<Startup> Startup::Instance() {
    return instance;
}

PresentType Startup::ForceStartPresent() {
    return forceStartPresent;
}

void Startup::SetForceStartPresent(PresentType type) {
    forceStartPresent = type;
}

void Startup::StartSuspend() {
    // Skips a repeated pause, and StartResume() likewise skips a resume that has no suspend before
    // it.
    if (!Present::IsSuspended()) App::Suspend();
}

void Startup::StartResume() {
    if (Present::IsSuspended()) App::Resume();
}

void Startup::WhenCreated() {
    GetNode().KeepAcrossScenes();
    if (appObject) appObject->KeepAcrossScenes();
    // A disabled start-up object neither becomes the instance nor opens App.
    if (!IsEnabled()) return;

    instance = this;
    App::UseImpl = true;
    Model::Service::AppHooks::Get().installFacebookInitCallback();
    App::Open();
    // Must follow App::Open(), because the setter stores into the open AppImpl instance.
    Model::Service::Implement::AppImpl::SetEventSystem(mainEventSystem);

    // A forced present wins over the configured name; if neither gives a type, WhenStarted() opens
    // nothing.
    presentType_ =
        forceStartPresent ? forceStartPresent : PresentType::Find(Format("Program.Presents.{0}", presentName));
}

void Startup::WhenStarted() {
    if (presentType_) Present::OpenNextPresent(presentType_, Present::LoadRuleData::Direct);
}

void Startup::EachFrame() {
    if (instance == this) RunWarningOfFailure(&App::Update);
}

void Startup::WhenPaused(bool paused) {
    if (!App::IsOpened()) return;

    if (paused) {
        StartSuspend();
    } else {
        StartResume();
    }
}

void Startup::WhenDestroyed() {
    // An object that is not the current instance must leave the running application's objects
    // alone.
    if (instance != this) return;

    instance = nullptr;
    DestroyAndForget(appObject);
}

void PostUpdater::LateEachFrame() {
    if (App::IsOpened()) RunWarningOfFailure(&App::LateUpdate);
    Ext::Quelt3D::SleepTimeoutWrapper::UpdateSystemSetting();
}

void Terminator::WhenDestroyed() {
    // The services close while the application's objects still exist.
    App::Close();
    DestroyAndForget(appObject);
}

}  // namespace Program
