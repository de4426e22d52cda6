#pragma once

#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Program::View {

/// The full-screen colour fade around changes of scene, in real time.
class Fade : public BaseView, public SceneSingleton<Fade> {
public:
    static constexpr int32_t SCREEN_LOCK = 7772;

    enum class State { None, FadeIn, FadeOut };

    // Set by the scene.
    Ref<Engine::Graphic> fill;

    /// Covers the screen, and keeps it covered until In or Close. The callback of a running fade is dropped. Without
    /// the overlay nothing happens, and nobody is called.
    static void Out(Engine::Color color, float timeLength, Action callback = {});
    /// Uncovers the screen; when it is not covered, calls back at once.
    static void In(float timeLength, Action callback = {});
    /// Uncovers the screen at once, without calling back.
    static void Close();

    static bool IsActive();
    static void SetIsActive(bool active);
    static bool IsRunning() { return GetState() != State::None; }
    static State GetState();
    static Engine::Color Color();
    static float TimeStart();
    static float TimeLength();
    static Action Callback();

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    void Begin(State state, float timeLength, Action callback);
    void Advance();

    State state_ = State::None;
    float timeStart_ = 0;
    float timeLength_ = 0;
    Action callback_;
};

}  // namespace Program::View
