#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class SpritesComponent;
}

namespace Program::View::Content::Ingame::Play::Unit {

/// The row of lives of a stage with a miss limit.
class NoMissGauge : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Ext::Quelt3D::UI::SpritesComponent> sprites;  ///< A lost life, and a remaining one.
    std::vector<Ref<Engine::Graphic>> elems;

    int32_t Capacity() const { return static_cast<int32_t>(elems.size()); }
    /// False outside the row.
    Ref<Engine::Graphic> GetElement(int32_t index) const;

    /// The lives in use, at most the capacity.
    int32_t Count() const { return count_; }
    void SetCount(int32_t count);

    /// The lives left, at most those in use.
    int32_t Life() const { return life_; }
    void SetLife(int32_t life);

private:
    int32_t count_ = 0;
    int32_t life_ = 0;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
