#pragma once

#include "platform/runtime/math.h"

/// The screen as the game sees it, in pixels from the bottom-left corner. As on a phone, its size is fixed at start:
/// the window only scales it.
namespace Engine::Screen {

/// The size that scenes are laid out for.
inline const Vec2 DESIGN_SIZE{1136, 640};

int Width();
int Height();
Vec2 Size();
/// Also makes the whole screen the safe area.
void SetSize(int width, int height);

/// The part of the screen that no notch or rounded corner covers.
Rect SafeArea();
void SetSafeArea(const Rect& area);

/// Frames a second; 0 or less for no cap.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace Engine::Screen
