#pragma once

#include <optional>

#include "platform/engine/graphics/graphic.h"

namespace Engine {

struct BlurSettings {
    enum class Mode {
        Standard,  ///< The cheapest passes that suit the radius.
        Smooth,    ///< Twice the resolution and more passes.
        Manual,    ///< `downsample` and `iterations` as given.
    };

    Mode mode = Mode::Standard;
    float radius = 2.5f;   ///< Each step of radius spreads a point by a deviation of four design units.
    float downsample = 1;  ///< How many times the picture is halved before it is blurred.
    int iterations = 1;
};

/// The screen effect that blurred backdrops share; enabling the component switches it on.
class BackdropBlur : public Component {
public:
    BlurSettings settings;

    /// The effect that was enabled last, if any still is.
    static Ref<BackdropBlur> Current();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Shows everything drawn before it, blurred and multiplied by its colour: a grey also dims, and alpha fades it in.
class BlurredBackdrop : public Graphic {
public:
    /// The effect to follow: nothing is drawn while it is off. Without one the backdrop follows the current effect,
    /// or else uses the standard settings.
    Ref<BackdropBlur> effect;

    /// None while there is nothing to draw.
    std::optional<BlurSettings> Settings() const;

    const BlurredBackdrop* AsBackdrop() const override { return this; }
};

}  // namespace Engine
