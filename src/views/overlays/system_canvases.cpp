#include "views/overlays/system_canvases.h"

#include "platform/engine/graphics/backdrop_blur.h"

namespace Program::View {

bool ForemostGroundSystemCanvas::UseBlur() const {
    return blurSystem->IsEnabled();
}

void ForemostGroundSystemCanvas::SetUseBlur(bool use) {
    blurSystem->SetEnabled(use);
}

float ForemostGroundSystemCanvas::BlurValue() const {
    return blurSystem->settings.radius;
}

void ForemostGroundSystemCanvas::SetBlurValue(float radius) {
    blurSystem->settings.radius = radius;
}

}  // namespace Program::View
