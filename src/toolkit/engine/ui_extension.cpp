/*
 * Creates interface nodes, edits a graphic's colour by channel and gives a raw image its uv
 * rectangle. The colour setters that keep a channel read the colour once, swap the named channels
 * and write the whole colour back. They dereference the graphic without a test, so the caller has
 * to pass one that exists. TrySetUV instead chooses by the graphic's actual type and reports
 * whether the rectangle was applied.
 */
#include "toolkit/engine/ui_extension.h"

#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/raw_image.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Ext::Quelt3D::UI::UIExtension {

using Engine::Color;

Engine::Node& CreateUINode(std::string name, const QueltExtension::Receiver& parent, Engine::Vec2 anchoredPos,
                           Engine::Vec2 size, Engine::Vec3 scale, Engine::Quat localRot) {
    // The name is moved into the node, so it must not be read below this line.
    Engine::Node& node = Engine::Node::Create(std::move(name), parent);
    Engine::RectTransform& rect = node.GetRectTransform();
    rect.SetAnchoredPosition(anchoredPos);
    rect.SetSizeDelta(size);
    rect.SetLocalScale(scale);
    rect.SetLocalRotation(localRot);
    return node;
}

void SetRed(const GraphicRef& widget, float r) {
    // Taken as a copy before writing, so the kept channels are those from before the call.
    const Color old = widget->GetColor();
    widget->SetColor({r, old.g, old.b, old.a});
}

void SetGreen(const GraphicRef& widget, float g) {
    const Color old = widget->GetColor();
    widget->SetColor({old.r, g, old.b, old.a});
}

void SetBlue(const GraphicRef& widget, float b) {
    const Color old = widget->GetColor();
    widget->SetColor({old.r, old.g, b, old.a});
}

void SetAlpha(const GraphicRef& widget, float a) {
    const Color old = widget->GetColor();
    widget->SetColor({old.r, old.g, old.b, a});
}

void SetRedGreen(const GraphicRef& widget, float r, float g) {
    const Color old = widget->GetColor();
    widget->SetColor({r, g, old.b, old.a});
}

void SetRedBlue(const GraphicRef& widget, float r, float b) {
    const Color old = widget->GetColor();
    widget->SetColor({r, old.g, b, old.a});
}

void SetRedAlpha(const GraphicRef& widget, float r, float a) {
    const Color old = widget->GetColor();
    widget->SetColor({r, old.g, old.b, a});
}

void SetRGA(const GraphicRef& widget, float r, float g, float a) {
    const Color old = widget->GetColor();
    widget->SetColor({r, g, old.b, a});
}

void SetRGBA(const GraphicRef& widget, float r, float g, float b, float a) {
    // No channel is kept, so the old colour is not read.
    widget->SetColor({r, g, b, a});
}

void SetRGB(const GraphicRef& widget, float r, float g, float b) {
    // A faded graphic becomes fully visible here. SetRGBA with the old alpha keeps the fade.
    widget->SetColor({r, g, b, 1});
}

std::string ToRichTextHexColorCode(Color color) {
    // Clamped because a channel above 1 would need a third hex digit: 2.0 would give 510, or 1FE.
    // The colour (1, 0.2, 0) gives 255, 51 and 0, hence "#FF3300". Alpha is left out of the code.
    const auto byte = [](float channel) { return Engine::Clamp(Engine::RoundToInt(channel * 255), 0, 255); };
    return Engine::Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

bool TrySetUV(const GraphicRef& graphic, const Engine::Rect& uv) {
    if (const auto raw = graphic.As<Engine::RawImage>()) {
        raw->SetUvArea(uv);
        return true;
    }
    if (graphic.As<Engine::Image>()) {
        // The warning is for plain images alone. Other kinds of graphic return false without a
        // message.
        Engine::Log::Warning(Engine::Format("The sprite shaders don't support it.\ngraphic:{0}", graphic));
    }
    return false;
}

}  // namespace Ext::Quelt3D::UI::UIExtension
