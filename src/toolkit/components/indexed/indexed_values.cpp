/*
 * Each class picks one value by index, or its fallback, and writes it to its live targets. With
 * replaces both lists and returns the component for chaining, but shows nothing by itself. Once an
 * index has been applied, new lists under the same index need Apply, because SetIndex would skip
 * the repeat.
 */
#include "toolkit/components/indexed/indexed_values.h"

namespace Ext::Quelt3D::UI {

using Engine::Color;
using Engine::Ref;

IndexedColor& IndexedColor::With(std::vector<Ref<Engine::Graphic>> graphics, std::vector<Color> looks) {
    targets = std::move(graphics);
    colors = std::move(looks);
    return *this;
}

void IndexedColor::OnApply() {
    constexpr Color MAGENTA{1, 0, 1, 1};
    const Color color = EntryAt(colors, index, MAGENTA);
    for (const auto& target : targets) {
        // With alphaOnly the target keeps its own red, green and blue: a look with alpha 0.5 fades
        // a white label without tinting it. Outside the list, magenta's alpha of 1 makes it
        // opaque.
        if (target) target->SetColor(alphaOnly ? target->GetColor().WithAlpha(color.a) : color);
    }
}

IndexedGroupCanvasAlpha& IndexedGroupCanvasAlpha::With(std::vector<Ref<Engine::GroupAlpha>> groups,
                                                       std::vector<float> looks) {
    targets = std::move(groups);
    alphas = std::move(looks);
    return *this;
}

void IndexedGroupCanvasAlpha::OnApply() {
    for (const auto& target : targets) {
        if (target) target->SetAlpha(EntryAt(alphas, index, 1));
    }
}

IndexedPosition& IndexedPosition::With(std::vector<Ref<Engine::RectTransform>> rects, std::vector<Engine::Vec2> looks) {
    targets = std::move(rects);
    datas = std::move(looks);
    return *this;
}

void IndexedPosition::OnApply() {
    for (const auto& target : targets) {
        if (target) target->SetAnchoredPosition(EntryAt(datas, index));
    }
}

IndexedText& IndexedText::With(std::vector<Ref<Engine::Text>> labels, std::vector<std::string> looks) {
    targets = std::move(labels);
    strings = std::move(looks);
    return *this;
}

void IndexedText::OnApply() {
    // The view points into strings, so that list must stay unchanged until the loop ends.
    const std::string_view text = HasEntry(strings, index) ? strings[index] : std::string_view();
    for (const auto& target : targets) {
        if (target) target->SetText(text);
    }
}

}  // namespace Ext::Quelt3D::UI
