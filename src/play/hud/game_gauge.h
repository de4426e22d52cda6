#pragma once

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class NormalizedAction;
class SpriteAnimatedGauge;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play::Unit {

/// A gauge that plays sprite frames while its fill glides to a target.
class GameGauge : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using GaugeRef = Ref<Ext::Quelt3D::UI::SpriteAnimatedGauge>;

    // Set by the scene.
    GaugeRef gauge;
    bool autoAnimate = false;                            ///< Starts the frames whenever other ones are chosen.
    Ref<Ext::Quelt3D::UI::NormalizedAction> fillFactor;  ///< State 0 is for rising, state 1 for falling.

    const GaugeRef& Gauge() const { return gauge; }
    bool AutoAnimate() const { return autoAnimate; }
    const Ref<Ext::Quelt3D::UI::NormalizedAction>& FillFactor() const { return fillFactor; }
    /// Whether it has come to rest on its target.
    bool IsDone() const { return isDone_; }

    /// The target. Setting it jumps there.
    float FillAmount() const;
    void SetFillAmount(float value);
    /// Glides to a new target from wherever it is.
    void PlayValue(float target);
    /// Shows a value and leaves the target alone.
    void FillGauge(float value, bool force);

    // The frames.
    void Play() { OnPlay(true); }
    void Stop() { OnPlay(false); }
    bool IsPlaying() const { return OnIsPlaying(); }
    float NormalizedAnimIndex() const { return OnGetNormalizedTime(); }
    void SetNormalizedAnimIndex(float value) { OnSetNormalizedTime(value); }

    /// Goes back to the first frame, and makes the fill on show the target.
    virtual void Optimize();

protected:
    /// Whether showing the value would change anything.
    virtual bool CheckForFill(float value) const;
    virtual void OnFillGauge(float value);
    virtual void OnPlay(bool play) { PlayFrames(gauge, play); }
    virtual bool OnIsPlaying() const;
    virtual void OnSetNormalizedTime(float value) { SeekFrames(gauge, value); }
    virtual float OnGetNormalizedTime() const;

    static void PlayFrames(const GaugeRef& frames, bool play);
    static void SeekFrames(const GaugeRef& frames, float normalizedTime);

    void EachFrame() override;

private:
    bool isDone_ = true;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
