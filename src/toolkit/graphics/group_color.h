#pragma once

#include <vector>

#include "platform/engine/graphics/graphic.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Gives one colour, or one alpha, to a group of graphics.
class GroupColor : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Graphic>> targets;
    bool alphaOnly = false;
    Engine::Color color = Engine::Color::White();  ///< An animation may write it: it is applied late in the frame.

    const std::vector<Engine::Ref<Engine::Graphic>>& Targets() const { return targets; }
    void SetTargets(std::vector<Engine::Ref<Engine::Graphic>> graphics) { targets = std::move(graphics); }
    bool AlphaOnly() const { return alphaOnly; }
    void SetAlphaOnly(bool value) { alphaOnly = value; }

    Engine::Color GetColor() const { return color; }
    /// Applies the colour at once.
    void SetColor(Engine::Color value);
    /// As SetColor, but skips an unchanged colour.
    void ChangeColor(Engine::Color value);
    void UpdateColor();

protected:
    void LateEachFrame() override;

private:
    bool isDirty_ = true;
    Engine::Color prevColor_;
};

}  // namespace Ext::Quelt3D::UI
