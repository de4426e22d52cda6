#pragma once

#include "views/popups/notice_popup.h"

namespace Ext::Quelt3D::UI {
class SpriteAnimatedGauge;
}

namespace Program::View::Pop {

/// A notice with a gauge, which asks its owner for the progress at the end of every frame.
class GaugePopup : public NoticePopup {
public:
    using GetProgressCallback = Delegate<float(GaugePopup&)>;

    struct Params : NoticePopup::Params {
        bool autoVisibleBtnOkCancel = true;  ///< Offers Cancel until the gauge is full, and OK from then on.
        bool completeRelease = false;
        GetProgressCallback progressCallback;
        Delegate<void(GaugePopup&)> completeCallback;
    };

    // Set by the scene.
    Ref<Engine::Node> gaugeBase;
    Ref<Ext::Quelt3D::UI::SpriteAnimatedGauge> gauge;

    const Ref<Ext::Quelt3D::UI::SpriteAnimatedGauge>& Gauge() const { return gauge; }
    bool GaugeVisible() const;
    void SetGaugeVisible(bool visible);
    float Progress() const;
    /// Goes up with every change of the callback.
    int Generation() const { return generation_; }

    /// Shows the callback's value at once, but completes at the end of the frame at the earliest.
    void SetGaugeCallback(GetProgressCallback callback);
    void Complete();

protected:
    void OnBuild() override;

private:
    static Engine::Routine Poll(Ref<GaugePopup> popup, GetProgressCallback callback, int generation);
    void SetProgress(float progress);
    void OfferButtons(bool isComplete);

    int generation_ = 0;
};

}  // namespace Program::View::Pop
