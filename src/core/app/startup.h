#pragma once

#include <string>

#include "core/present/present_type.h"
#include "platform/engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Program {

class EventSystem;

/// Where the engine hands control to the game: opens the application, opens the first present on its first frame, and
/// from then on passes on frames, pauses and resumes. It outlives scene loads until a soft restart destroys it.
class Startup : public Engine::Component {
public:
    // Set by the scene.
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<EventSystem> mainEventSystem;
    Engine::Ref<Engine::Node> appObject;  ///< Lives as long as this does.
    std::string presentName = "Entry";    ///< Of a class in Program::Presents. With an unknown one, no present opens.

    static Engine::Ref<Startup> Instance();

    /// Replaces `presentName` when set.
    static Core::PresentType ForceStartPresent();
    static void SetForceStartPresent(Core::PresentType type);

    /// Suspends and resumes reach the application in turns, however the device sends them.
    static void StartSuspend();
    static void StartResume();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

private:
    Core::PresentType presentType_;
};

/// Runs the application's late update, and lets the screen saver return once nothing holds it off.
class PostUpdater : public Engine::Component {
protected:
    void LateEachFrame() override;
};

/// Closes the application when it is destroyed.
class Terminator : public Engine::Component {
public:
    // Set by the scene.
    Engine::Ref<Engine::Node> appObject;  ///< Destroyed after the application has closed.

protected:
    void WhenDestroyed() override;
};

}  // namespace Program
