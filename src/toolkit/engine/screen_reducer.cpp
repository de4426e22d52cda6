/*
 * Shrinks the screen according to a chosen entry and later puts the recorded system size back.
 * InitOnetime must run before the first change of resolution, since afterwards it would record a
 * reduced size as the system's. Apply and Restore both end in SetResolution, which carries the
 * kept safe area along with the screen. All of them share one state object, created on first use.
 */
#include "toolkit/engine/screen_reducer.h"

#include "platform/engine/render/window.h"
#include "platform/engine/scene/screen.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D::ScreenReducer {

namespace Screen = Engine::Screen;

namespace {

struct State {
    std::vector<ResolutionInfo> resolutions;
    // Read from the screen when the state is created, so Restore has a size to return to even
    // without InitOnetime.
    int systemWidth = Screen::Width();
    int systemHeight = Screen::Height();
    bool isInited = false;
};

State& TheState() {
    static State state;
    return state;
}

void SetResolution(int width, int height) {
    if (width == Screen::Width() && height == Screen::Height()) return;

    // The kept safe area is in pixels: left as it is, it would reach beyond a smaller screen.
    const Engine::Rect safe = QueltExtension::GetOriginSafeArea();
    // Divides by the present screen size, so it has to run before SetSize. Going from a width of
    // 2000 to 1500 moves x = 200 to 150.
    const auto rescaled = [&](Engine::Vec2 point) { return point / Screen::Size() * Engine::Vec2(width, height); };
    // Forced, because a kept area that is smaller than the screen would otherwise stay as it is.
    QueltExtension::SetOriginSafeArea(Engine::Rect::FromCorners(rescaled(safe.Min()), rescaled(safe.Max())), true);

    Screen::SetSize(width, height);
}

}  // namespace

std::vector<ResolutionInfo>& Resolutions() {
    return TheState().resolutions;
}

void InitOnetime() {
    // Sets the flag and tests its old value in one step, so later calls leave the recorded size
    // alone.
    if (std::exchange(TheState().isInited, true)) return;

    SetSystemWidth(Screen::Width());
    SetSystemHeight(Screen::Height());
}

bool IsInited() {
    return TheState().isInited;
}

int SystemWidth() {
    return TheState().systemWidth;
}

void SetSystemWidth(int width) {
    TheState().systemWidth = width;
}

int SystemHeight() {
    return TheState().systemHeight;
}

void SetSystemHeight(int height) {
    TheState().systemHeight = height;
}

void Apply(int idx) {
    if (!HasEntry(Resolutions(), idx)) {
        return Engine::Log::Warning("SCREEN_REDUCER:RESET_RESOLUTION:BAD_RESOLUTION_IDX:" + std::to_string(idx));
    }

    const ResolutionInfo& entry = Resolutions()[idx];
    const double systemWidth = SystemWidth(), systemHeight = SystemHeight();
    if (entry.Magnitude() >= systemWidth * systemHeight) return;

    // Halfway between the entry's width and the width that its height has at the system's aspect ratio.
    const double ratio = systemWidth / systemHeight / entry.AspectRatio();
    // For a 2000x1000 system and a 1000x1000 entry the ratio is 2 and the width 1000 * (2 - 0.5) =
    // 1500.
    const int width = Engine::ToInt(entry.Width() * (ratio + (1 - ratio) * 0.5));
    // Derived from the converted width, 750 in the example, so that the system's aspect ratio
    // holds up to rounding.
    SetResolution(width, Engine::ToInt(systemHeight / systemWidth * width));
}

void Restore() {
    SetResolution(SystemWidth(), SystemHeight());
}

void LogCurrentScreen() {
    Engine::Log::Info(
        Engine::Format("SCREEN_REDUCER:LOG_CURRENT_SCREEN\nScreen.width:{0}, Screen.height:{1}, Screen.fullScreen:{2}",
                       Screen::Width(), Screen::Height(), Engine::Window::IsFullScreen()));
}

}  // namespace Ext::Quelt3D::ScreenReducer
