/*
 * Converts the screen's pixel size and one kept safe area into the units of a canvas. The screen
 * is read anew on each call, so results follow a change of resolution, while the safe area is
 * shared state held in pixels. The overload that takes just a base size first offers the whole
 * screen as the kept area, then converts whatever is kept.
 */
#include "toolkit/engine/screen_area.h"

#include "platform/engine/scene/screen.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Rect;
using Engine::Vec2;

namespace {

constinit Rect originSafeArea;

float ScreenAspect() {
    return ScreenSize().x / ScreenSize().y;
}

}  // namespace

Vec2 ScreenSize() {
    return Engine::Screen::Size();
}

Point2 ScreenSizeI() {
    return {Engine::Screen::Width(), Engine::Screen::Height()};
}

float GetScaleOfAreaSize(Vec2 areaSize, Vec2 baseSize) {
    return std::min(areaSize.x / baseSize.x, areaSize.y / baseSize.y);
}

// An area of 1920x1080 and a base of 1280x960 give the scale min(1.5, 1.125) = 1.125, hence about
// 1707x960.
Vec2 ActualCalculatedAreaSize(Vec2 areaSize, Vec2 baseSize) {
    return areaSize / GetScaleOfAreaSize(areaSize, baseSize);
}

Vec2 GetScaledScreenAreaSize(Vec2 baseSize) {
    return ActualCalculatedAreaSize(ScreenSize(), baseSize);
}

void SetOriginSafeArea(const Rect& value, bool force) {
    const Vec2 kept = originSafeArea.Size();
    const Vec2 difference = kept - ScreenSize();
    // The squared length is compared, so sizes within about 0.00001 of a pixel count as equal.
    if (force || kept == Vec2() || glm::dot(difference, difference) < 1e-10f) originSafeArea = value;
}

Rect GetOriginSafeArea() {
    return originSafeArea;
}

Rect ScreenSafeAreaRect() {
    SetOriginSafeArea(Rect::FromCorners({}, ScreenSize()));
    return originSafeArea;
}

Rect GetCalculatedSafeAreaRect(const Rect& originSafeAreaRect, Vec2 baseSize) {
    float scale;
    if (baseSize.x / baseSize.y < ScreenAspect()) {
        baseSize.x = Engine::RoundToEven(baseSize.y * ScreenAspect());
        scale = baseSize.x / ScreenSize().x;
    } else {
        baseSize.y = Engine::RoundToEven(baseSize.x / ScreenAspect());
        scale = baseSize.y / ScreenSize().y;
    }

    const Vec2 size = glm::floor(scale * originSafeAreaRect.Size());
    // On a 2000x1000 screen a 500x500 base becomes 1000x500 at scale 0.5. A safe area 1800 wide
    // from x = 200 then has the size 900 and the offset (200 - 100) / 2 = 50.
    const Vec2 centre = glm::floor((2 * scale * originSafeAreaRect.Min() - (baseSize - size)) * 0.5f);
    return {centre.x, centre.y, size.x, size.y};
}

Rect GetCalculatedSafeAreaRect(Vec2 baseSize) {
    return GetCalculatedSafeAreaRect(ScreenSafeAreaRect(), baseSize);
}

Vec2 CalcExpandAspectScale(Vec2 size) {
    const float ratio = size.x / size.y;
    // On a 2:1 screen a square gives (2, 1): only the axis that is too short grows.
    return ratio < ScreenAspect() ? Vec2(ScreenAspect() / ratio, 1) : Vec2(1, ratio / ScreenAspect());
}

Vec2 CalcExpandAspectSize(Vec2 size) {
    return size * CalcExpandAspectScale(size);
}

}  // namespace Ext::Quelt3D::QueltExtension
