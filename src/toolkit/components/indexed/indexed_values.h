#pragma once

#include <string>
#include <vector>

#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/text/text.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/components/indexable_component.h"

// Looks that give one value of a list to every live target. A scene fills one in a line:
//
//     tab.tint = node.Add<IndexedColor>().With({label, icon}, {dim, bright});
namespace Ext::Quelt3D::UI {

/// Magenta outside the list.
class IndexedColor : public IndexableUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Graphic>> targets;
    bool alphaOnly = false;
    std::vector<Engine::Color> colors;

    IndexedColor& With(std::vector<Engine::Ref<Engine::Graphic>> graphics, std::vector<Engine::Color> looks);
    int Count() const override { return CountOf(colors); }

protected:
    void OnApply() override;
};

/// Opaque outside the list.
class IndexedGroupCanvasAlpha : public IndexableComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::GroupAlpha>> targets;
    std::vector<float> alphas;

    IndexedGroupCanvasAlpha& With(std::vector<Engine::Ref<Engine::GroupAlpha>> groups, std::vector<float> looks);
    int Count() const override { return CountOf(alphas); }

protected:
    void OnApply() override;
};

/// Anchored positions; (0, 0) outside the list.
class IndexedPosition : public IndexableUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::RectTransform>> targets;
    std::vector<Engine::Vec2> datas;

    IndexedPosition& With(std::vector<Engine::Ref<Engine::RectTransform>> rects, std::vector<Engine::Vec2> looks);
    int Count() const override { return CountOf(datas); }

protected:
    void OnApply() override;
};

/// Empty outside the list.
class IndexedText : public IndexableUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Text>> targets;
    std::vector<std::string> strings;

    IndexedText& With(std::vector<Engine::Ref<Engine::Text>> labels, std::vector<std::string> looks);
    int Count() const override { return CountOf(strings); }

protected:
    void OnApply() override;
};

}  // namespace Ext::Quelt3D::UI
