/*
 * Sets up what a screen stands on: its canvas, its safe area, the optional bars beside the design
 * area and the page header. ScreenRoot wires the canvas and the alpha group into the view and ends
 * in SafeArea, whose node it returns for the page.
 */
#include "scenes/kit/screen_frames.h"

#include "scenes/kit/motion.h"
#include "scenes/kit/texts.h"
#include "toolkit/layout/managed_canvas.h"
#include "toolkit/layout/responsive_safe_area.h"
#include "views/background/bezel.h"
#include "views/base/present_view.h"

namespace Kit {

Builder ScreenRoot(Builder root, Program::View::PresentView& view) {
    view.baseCanvas = root.Add<Engine::Canvas>();
    view.baseCanvas->SetSortingOrder(Layer::SCREEN);
    view.group = root.Add<Engine::GroupAlpha>();
    // Comes after baseCanvas and group are set on the view.
    view.UpdateCamera();
    root.Add<Ext::Quelt3D::UI::ManagedCanvas>();
    return SafeArea(root);
}

Builder SafeArea(Builder parent) {
    const Builder area = parent.Child("SafeArea").Size(Engine::Screen::DESIGN_SIZE);
    area.Add<Ext::Quelt3D::UI::ResponsiveSafeArea>();
    return area;
}

void Bezels(Builder parent) {
    const Builder frame = parent.Child("Bezels");
    // A bar gets no size here. The Bezel component is given its transform along with the design
    // area.
    const auto bar = [&](const char* name) -> Ref<Engine::RectTransform> {
        auto& image = frame.Child(name).Add<Engine::Image>();
        image.SetColor(INK);
        return image.GetRectTransform();
    };

    auto& bezel = frame.Add<Program::View::Bezel>();
    // Centred on the origin: a design size of 1136 x 640 gives corners at (-568, -320) and (568,
    // 320).
    bezel.screenSize =
        Engine::Rect::FromCorners(-Engine::Screen::DESIGN_SIZE / 2.0f, Engine::Screen::DESIGN_SIZE / 2.0f);
    bezel.left = bar("Left");
    bezel.top = bar("Top");
    bezel.right = bar("Right");
    bezel.bottom = bar("Bottom");
}

HeaderParts PageHeader(Builder page, std::string_view title, float top) {
    const Builder header = FadeIn(page.Child("Header").FillX().Top(top).Height(HEADER_HEIGHT));
    const ButtonParts back = IconButton(header.Child("Back").Left(MARGIN - 20), "back");
    // Stays within 480 units: a long title shrinks from 38 to 26.6 and then ends in an ellipsis.
    return {header, back, Label(header.Child("Title").Left(MARGIN + 40).Width(480), HEADING.Fitted(), title)};
}

}  // namespace Kit
