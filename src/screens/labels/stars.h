#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

class Star : public ManagedUIComponent {
public:
    /// Also the index of the colour.
    enum class State { Locked, Empty, Filled };

    // Set by the scene. Each may be missing.
    Ref<IndexedImage> image;              ///< 0 hollow, 1 filled.
    Ext::Quelt3D::UI::UICache fx, extra;  ///< Shown with a filled star.
    Ref<IndexedColor> color;

    State GetState() const { return state_; }
    void SetState(State state);

    const Ref<IndexedImage>& Image() const { return image; }
    Ext::Quelt3D::UI::UICache& Fx() { return fx; }
    Ext::Quelt3D::UI::UICache& Extra() { return extra; }
    const Ref<IndexedColor>& Color() const { return color; }

private:
    State state_ = State::Locked;
};

/// A row of stars, filled from the first on.
class Stars : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<Star>> stars;

    int Count() const { return static_cast<int>(stars.size()); }
    /// None outside the row.
    Ref<Star> Item(int index) const;

    uint32_t Collected() const { return collected_; }
    void SetCollected(uint32_t count);

    bool IsLocked() const { return isLocked_; }
    /// Changes only the stars that are not filled.
    void SetIsLocked(bool locked);

private:
    Star::State UnearnedState() const { return isLocked_ ? Star::State::Locked : Star::State::Empty; }

    uint32_t collected_ = 0;
    bool isLocked_ = false;
};

}  // namespace Program::View::Common
