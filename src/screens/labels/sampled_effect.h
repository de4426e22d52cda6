#pragma once

#include "toolkit/components/ui_cache.h"
#include "views/base/vocabulary.h"

namespace Program::View::Common {

/// Gives a widget an effect whose clip is posed from outside, so that many widgets can move in step.
template <class Widget>
class WithSampledEffect : public Widget {
public:
    // Set by the scene.
    Ext::Quelt3D::UI::UICache effectAnim;  ///< Optional.
    bool isFreeAnimation = false;          ///< The effect runs by itself, instead of being sampled.

    /// From 0 to 1.
    float EffectProgress() { return effectAnim ? effectAnim.GetAnimationSample() : 0; }
    void SetEffectProgress(float progress) {
        if (effectAnim) effectAnim.AnimationSample(progress);
    }

    /// While set, it is asked for the effect's progress in every frame.
    const Delegate<float()>& OnEffectProgressHandler() const { return onEffectProgressHandler_; }
    void SetOnEffectProgressHandler(Delegate<float()> handler) { onEffectProgressHandler_ = std::move(handler); }

protected:
    void WhenCreated() override {
        Widget::WhenCreated();
        if (effectAnim && !isFreeAnimation) effectAnim.AnimationSampleInit();
    }

    void EachFrame() override {
        if (onEffectProgressHandler_) SetEffectProgress(onEffectProgressHandler_());
    }

private:
    Delegate<float()> onEffectProgressHandler_;
};

}  // namespace Program::View::Common
