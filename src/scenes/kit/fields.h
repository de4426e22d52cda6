#pragma once

#include <string_view>

#include "platform/engine/controls/input_field.h"
#include "platform/engine/controls/slider.h"
#include "platform/engine/graphics/image.h"
#include "scenes/kit/palette.h"

namespace Kit {

/// A round-ended bar on its track, 10 units high unless sized. It follows the image's fill amount and colour.
Engine::Image& ProgressBar(Builder node, Color color = BRASS);

/// One line to type in, outlined in brass while it is edited; 420 x 56 unless sized.
Engine::InputField& InputField(Builder node, std::string_view placeholder = {});

/// A horizontal track with a brass knob; 320 x 56 unless sized.
Engine::Slider& Slider(Builder node, Color color = BRASS);

}  // namespace Kit
