#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// The picture of a currency or a game item.
class RewardObject : public ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class Icon { None = -1, MusicPoint, Gold, Jewel, Shield, EnergyBonus };

    // Set by the scene.
    std::vector<Ref<IndexableComponent>> components;
    std::vector<Ext::Quelt3D::UI::UICache> introAnimObjs;

    /// -1 without components.
    int Index() const;
    void SetIndex(int index);
    int Count() const;
    /// None hides the object, and any other shows it.
    void SetIcon(Icon icon);

    void PlayIntro();
    /// Leaves the intro's last pose on screen.
    void StopIntro();
    bool IsPlaying() const;

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Common
