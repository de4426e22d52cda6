#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class SimpleGauge;
class SpritesComponent;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Loading {

/// A page of the loading screen: a gauge, the progress in words, and the legal notice.
class BaseLoadingPage : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene. Each may be missing.
    Ref<Ext::Quelt3D::UI::SimpleGauge> gaugeFX, gaugeGlowFX;
    Ref<Engine::Node> loadingTextBase;
    Ref<Engine::Text> loadingText;
    Ref<Engine::Node> loadingBase, gaugeBgBase, gaugeFXBase, copyBase;

    /// Reads as it was written, and shows clamped to 0..1.
    float Progress() const { return progress_; }
    void SetProgress(float value);
    bool IsLoading() const { return isLoading_; }
    void SetIsLoading(bool value);

    bool LoadingTextVisible() const;
    void SetLoadingTextVisible(bool visible);
    bool GaugeVisible() const;
    void SetGaugeVisible(bool visible);
    bool CopyVisible() const;
    void SetCopyVisible(bool visible);

    void On() { DoOn(); }
    void Off() { DoOff(); }

protected:
    virtual void DoOn() { SetActive(true); }
    virtual void DoOff() { SetActive(false); }

private:
    float progress_ = 0;
    bool isLoading_ = false;
};

/// The title's artwork, with its lights.
class BasicLoadingPage : public BaseLoadingPage {
public:
    // Set by the scene.
    Ext::Quelt3D::UI::UICache lightAnimBase, loadingGaugeTailAnimBase;
    std::vector<Ref<Engine::Graphic>> lights;
    Ref<SharedStatus> body;

    /// Plays both animations from their start, or stops them with every light fully on.
    void ResetLightAnim(bool animate);
    bool BodyVisible() const { return body->IsVisibled(); }
    void SetBodyVisible(bool visible) { body->SetVisible(visible); }

protected:
    void DoOn() override;
};

/// One picture out of a set of tips.
class TipLoadingPage : public BaseLoadingPage {
public:
    // Set by the scene.
    Ref<Engine::Image> tipImage;
    Ref<Ext::Quelt3D::UI::SpritesComponent> sprites;

    int Count() const;
    void SetTipImage(Shared<Engine::Sprite> sprite);
    /// An index outside the tips changes nothing.
    void SetTipImageIndex(int index);
};

}  // namespace Program::View::Content::Loading
