/*
 * Holds the screen's size, safe area and target frame rate as process-wide values that are only
 * stored and read back here.
 */
#include "platform/engine/scene/screen.h"

namespace Engine::Screen {
namespace {

int screenWidth = 1280;
int screenHeight = 720;
Rect safeArea{0, 0, 1280, 720};
int targetFrameRate = 60;

}  // namespace

int Width() {
    return screenWidth;
}

int Height() {
    return screenHeight;
}

Vec2 Size() {
    return {screenWidth, screenHeight};
}

void SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    // Replaces any safe area set earlier, so SetSafeArea has to come after SetSize.
    safeArea = Rect::FromCorners({}, Size());
}

Rect SafeArea() {
    return safeArea;
}

void SetSafeArea(const Rect& area) {
    safeArea = area;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    targetFrameRate = rate;
}

}  // namespace Engine::Screen
