#include "toolkit/layout/responsive.h"

#include <map>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/format.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D::UI {

using Engine::Rect;
using Engine::Vec2;

namespace {

struct Registry {
    std::map<int, std::vector<Engine::Ref<Responsive>>> byOrder;
    Vec2 viewportAreaSize;
    Point2 keepScreenSize;
};

/// Never destroyed: elements of a tree that lasts to the end of the process still leave it.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

Vec2 Responsive::ViewportAreaSize() {
    return TheRegistry().viewportAreaSize;
}

void Responsive::SetViewportAreaSize(Vec2 size) {
    TheRegistry().viewportAreaSize = size;
}

Point2 Responsive::GetScreenSize() {
    return TheRegistry().keepScreenSize;
}

void Responsive::UpdateViews() {
    const Point2 size = QueltExtension::ScreenSizeI();
    ResetLayoutAll(std::exchange(TheRegistry().keepScreenSize, size) != size);
}

void Responsive::ResetLayoutAll(bool resize) {
    if (!resize) return;

    Engine::Layout::RebuildAll();
    for (const auto& [order, registered] : TheRegistry().byOrder) {
        // A copy: laying out may create and destroy elements.
        for (const auto& element : std::vector(registered)) {
            if (element) element->OnResize();
        }
    }
}

Rect Responsive::GetAreaRectByMode(AreaMode mode) {
    switch (mode) {
        case AreaMode::Screen:
            return Rect::FromCorners({}, QueltExtension::GetScaledScreenAreaSize(ViewportAreaSize()));
        case AreaMode::Safe: return QueltExtension::GetCalculatedSafeAreaRect(ViewportAreaSize());
        case AreaMode::Viewport: return Rect::FromCorners({}, ViewportAreaSize());
    }
    return {};
}

float Responsive::CurrentAspectRatio() const {
    const Vec2 size = GetAreaSizeByCurrent();
    return size.x / size.y;
}

float Responsive::SafeAreaScale() {
    const float scale = QueltExtension::GetScaleOfAreaSize(GetAreaSizeByMode(AreaMode::Safe), ViewportAreaSize());
    return std::isnan(scale) ? 1 : scale;
}

void Responsive::OnAwake() {
    if (std::exchange(isRegisted_, true)) return;

    TheRegistry().byOrder[Order()].push_back(this);
    OnResize();
}

void Responsive::OnDestroyed() {
    std::erase_if(TheRegistry().byOrder[Order()], [this](const auto& element) { return !element || element == this; });
}

std::string Responsive::ToString() const {
    return Engine::Format(R"({{"type":"{0}","areaMode":{1:D},"order":{2}}})", Engine::ClassName(typeid(*this)),
                          areaMode, Order());
}

}  // namespace Ext::Quelt3D::UI
