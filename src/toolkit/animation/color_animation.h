#pragma once

#include <span>
#include <vector>

#include "toolkit/components/managed_component.h"

namespace Engine {
class ClipPlayer;
class Graphic;
}  // namespace Engine

namespace Ext::Quelt3D::UI {

/// Copies the colour of a graphic, which something else animates, to followers late in each frame.
class ColorAnimation : public ManagedUIComponent {
public:
    using GraphicRef = Engine::Ref<Engine::Graphic>;

    // Set by the scene.
    GraphicRef graphic;
    bool alphaOnly = false;
    std::vector<GraphicRef> colorFollowers;
    std::vector<GraphicRef> updateFollowers;  ///< Their meshes are rebuilt after each copy.
    bool isAutoUpdate = true;
    Engine::Ref<Engine::ClipPlayer> dependAnimation;  ///< Nothing is copied in the frame after it stops.

    /// The graphic's; black without one. Setting either updates the followers at once.
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Gives `target` the colour, or with `alphaOnly` its alpha.
    void SetColor(const GraphicRef& target, Engine::Color color) const;

    void UpdateColor();
    void UpdateColorFollowers(std::span<const GraphicRef> graphics, Engine::Color color) const;
    void UpdateVertexFollowers(std::span<const GraphicRef> graphics) const;

protected:
    void WhenEnabled() override { UpdateColor(); }
    void LateEachFrame() override;

private:
    Engine::Color prevColor_;
    bool isDependAnimLastFrame_ = true;
};

}  // namespace Ext::Quelt3D::UI
