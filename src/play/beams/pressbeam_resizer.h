#pragma once

#include "toolkit/components/managed_component.h"
#include "toolkit/graphics/optimized_quad_poly_image.h"

namespace Program::View::Content::Ingame::Play::Unit {

/// Pulls the top edge of a beam down towards its bottom edge.
class PressbeamResizer : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using Poly = Ext::Quelt3D::UI::OptimizedQuadPolyImage;
    using Vertex = Poly::Vertex;

    // Set by the scene.
    Engine::Ref<Poly> target;
    Vertex LT, RT, RB, LB;  ///< The beam at full length.

    /// 1 at full length, 0 when collapsed.
    float Progress() const { return progress_; }
    void SetProgress(float progress);

    /// Reshapes even at the same progress.
    void UpdateBeam(float progress);

    /// Gives the image all four full-length corners, with their colours.
    void Revert();

    const Engine::Ref<Poly>& Target() const { return target; }
    Vertex GetLT() const { return LT; }
    void SetLT(Vertex corner) { LT = corner; }
    Vertex GetRT() const { return RT; }
    void SetRT(Vertex corner) { RT = corner; }
    Vertex GetRB() const { return RB; }
    void SetRB(Vertex corner) { RB = corner; }
    Vertex GetLB() const { return LB; }
    void SetLB(Vertex corner) { LB = corner; }

protected:
    void WhenCreated() override { UpdateBeam(progress_); }
    void EachFrame() override { UpdateBeam(progress_); }

private:
    float progress_ = 1;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
