#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/hud/game_gauge.h"
#include "play/play_types.h"

namespace Program::View::Content::Ingame::Play::Unit {

/// The life gauge. A table of ranges spreads its value over segments: the main gauge, and then the additional ones.
class EnergyGauge : public GameGauge {
public:
    enum class State { Normal, Fever };
    using Range = EnergyRange;

    /// A run of the gauge's frames.
    struct SpriteAnimData {
        int32_t start = 0, count = 0;
        float speed = 0;  ///< Seconds to a frame.
        bool loop = false;

        std::string ToString() const;
    };

    // Set by the scene.
    SpriteAnimData normalAnim, feverAnim;
    std::vector<GaugeRef> additionalGauges;  ///< Missing ones are skipped.
    std::vector<Range> ranges;               ///< Without any, the main gauge shows the whole value.
    Ref<SharedStatus> gaugeTail;             ///< Marks the end of the fill, in whichever segment that is.

    State GetState() const { return state_; }
    /// Throws for a value that is no state.
    void SetState(State state);
    /// Null for a value that is no state.
    const SpriteAnimData* GetAnimation(State state) const;

    const std::vector<Range>& Ranges() const { return ranges; }
    void SetRanges(std::vector<Range> value) { ranges = std::move(value); }

    const std::vector<GaugeRef>& AdditionalGauges() const { return additionalGauges; }
    int32_t GetAdditionalGaugeCount() const { return static_cast<int32_t>(additionalGauges.size()); }
    int32_t GetTotalGaugeCount() const { return 1 + GetAdditionalGaugeCount(); }
    // False outside the list.
    GaugeRef GetAdditionalGauge(int32_t index) const;
    GaugeRef GetGauge(int32_t segment) const { return segment == 0 ? gauge : GetAdditionalGauge(segment - 1); }

    /// How far a life has come through a segment: below 0 before it, and above 1 beyond it.
    float ExtractSubValue(int32_t segment, float value) const;
    float ToSubFillAmount(int32_t segment, float subValue) const;
    /// The segment in which the fill ends.
    int32_t GetTailIndex(float value) const;

protected:
    bool CheckForFill(float value) const override;
    void OnFillGauge(float value) override;
    void OnPlay(bool play) override;
    void OnSetNormalizedTime(float value) override;

    void WhenStarted() override;

private:
    bool HasRange(int32_t segment) const { return segment >= 0 && segment < std::ssize(ranges); }
    float FillOf(int32_t segment, float value) const;

    const SpriteAnimData* currentAnim_ = nullptr;
    State state_ = State::Normal;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
