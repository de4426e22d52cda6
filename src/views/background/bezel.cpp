#include "views/background/bezel.h"

#include <algorithm>

#include "platform/engine/scene/screen.h"
#include "toolkit/engine/rect_transform_extension.h"

namespace Program::View {

namespace {

/// Bars are this much thicker and longer than they need be, so that no seam shows.
constexpr int OVERLAP = 4;
constexpr float LEAST_THICKNESS = 10;

void ShowBar(const Ref<Engine::RectTransform>& bar, bool shown) {
    if (bar) bar->GetNode().SetActive(shown);
}

}  // namespace

void Bezel::UpdateActualScreenSize(int w, int h) {
    const Engine::Vec2 design = screenSize.Size();
    const Engine::Vec2 screen(w, h);
    const bool wider = design.x / design.y < screen.x / screen.y;

    ShowBar(left, wider);
    ShowBar(right, wider);
    ShowBar(top, !wider);
    ShowBar(bottom, !wider);

    const float surplus = wider ? design.y * (screen.x / screen.y - design.x / design.y)
                                : design.x * (screen.y / screen.x - design.y / design.x);
    bezelMinSize_ = Engine::ToInt(std::max(surplus * 0.5f + OVERLAP, LEAST_THICKNESS));
    bezelMaxSize_ = Engine::ToInt(wider ? design.y : design.x) + OVERLAP;
    Apply();
}

void Bezel::Apply() {
    using namespace Ext::Quelt3D::RectTransformExtension;
    const Engine::Vec2 upright(bezelMinSize_, bezelMaxSize_);
    const Engine::Vec2 lying(bezelMaxSize_, bezelMinSize_);

    if (useLeft) {
        SetSize(left, upright);
        SetRightPosition(left, {screenSize.x, 0});
    }
    if (useTop) {
        SetSize(top, lying);
        SetBottomPosition(top, {0, screenSize.YMax()});
    }
    if (useRight) {
        SetSize(right, upright);
        SetLeftPosition(right, {screenSize.XMax(), 0});
    }
    if (useBottom) {
        SetSize(bottom, lying);
        SetTopPosition(bottom, {0, screenSize.y});
    }
}

void Bezel::WhenCreated() {
    BaseView::WhenCreated();
    UpdateActualScreenSize(Engine::Screen::Width(), Engine::Screen::Height());
}

}  // namespace Program::View
