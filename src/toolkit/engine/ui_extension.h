#pragma once

#include <string>

#include "platform/engine/graphics/graphic.h"
#include "toolkit/engine/object_helpers.h"

namespace Engine {
class RawImage;
}

namespace Ext::Quelt3D::UI {

class SpriteCache;

namespace UIExtension {

using GraphicRef = Engine::Ref<Engine::Graphic>;

/// A new node with a rectangle transform; `size` is its size delta.
Engine::Node& CreateUINode(std::string name, const QueltExtension::Receiver& parent, Engine::Vec2 anchoredPos,
                           Engine::Vec2 size, Engine::Vec3 scale, Engine::Quat localRot);

template <class T>
Engine::Ref<T> CreateUIObject(std::string name, const QueltExtension::Receiver& parent, Engine::Vec2 anchoredPos = {},
                              Engine::Vec2 size = {}, Engine::Vec3 scale = Engine::Vec3(1),
                              Engine::Quat localRot = {}) {
    return QueltExtension::AddBound<T>(CreateUINode(std::move(name), parent, anchoredPos, size, scale, localRot));
}

// Each replaces the channels that it names and keeps the others.
void SetRed(const GraphicRef& widget, float r);
void SetGreen(const GraphicRef& widget, float g);
void SetBlue(const GraphicRef& widget, float b);
void SetAlpha(const GraphicRef& widget, float a);
void SetRedGreen(const GraphicRef& widget, float r, float g);
void SetRedBlue(const GraphicRef& widget, float r, float b);
void SetRedAlpha(const GraphicRef& widget, float r, float a);
void SetRGA(const GraphicRef& widget, float r, float g, float a);
void SetRGBA(const GraphicRef& widget, float r, float g, float b, float a);
/// Also makes the graphic opaque.
void SetRGB(const GraphicRef& widget, float r, float g, float b);

/// "#RRGGBB", for a text's colour markup.
std::string ToRichTextHexColorCode(Engine::Color color);

/// Shows the cache's window of its texture.
void SetSprite(Engine::RawImage& imgRaw, const SpriteCache& sc);
/// False for a missing graphic or cache, and for a graphic that is neither an image nor a raw image.
bool TrySetSprite(const GraphicRef& graphic, const Engine::Shared<SpriteCache>& sc);
/// Only a raw image takes a uv rectangle; an image warns.
bool TrySetUV(const GraphicRef& graphic, const Engine::Rect& uv);

}  // namespace UIExtension
}  // namespace Ext::Quelt3D::UI
