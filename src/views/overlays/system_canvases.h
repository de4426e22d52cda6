#pragma once

#include "views/base/force_awake_view.h"
#include "views/base/scene_singleton.h"

namespace Engine {
class BackdropBlur;
}

namespace Program::View {

/// The registered canvas of one of the three layers that outlive every screen.
template <class Layer>
class SystemCanvas : public ForceAwakeView, public SceneSingleton<Layer> {
public:
    // Set by the scene.
    Ref<Engine::Canvas> canvas;

    Ref<Engine::Canvas> Canvas() const { return canvas; }

protected:
    void WhenCreated() override {
        ForceAwakeView::WhenCreated();
        this->RegisterInstance();
    }
};

/// Behind the screens.
class BackgroundSystemCanvas : public SystemCanvas<BackgroundSystemCanvas> {};

/// In front of the screens.
class ForegroundSystemCanvas : public SystemCanvas<ForegroundSystemCanvas> {};

/// In front of everything, drawn by the foremost camera.
class ForemostGroundSystemCanvas : public SystemCanvas<ForemostGroundSystemCanvas> {
public:
    // Set by the scene.
    Ref<Engine::BackdropBlur> blurSystem;

    bool UseBlur() const;
    void SetUseBlur(bool use);
    /// The blur's radius.
    float BlurValue() const;
    void SetBlurValue(float radius);
};

}  // namespace Program::View
