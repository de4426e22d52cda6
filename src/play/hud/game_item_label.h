#pragma once

#include <cstdint>

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class IndexedImage;
class NumberBox;
class RectBox;
class UIAnim;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play::Unit {

/// An item in use, with its amount.
class GameItemLabel : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    enum class ItemType { Energy, Shield };

    /// The percent sign's place in `rect`.
    static constexpr int PERCENT_ELEMENT = 3;
    static constexpr int MAX_CONSUME = 9;

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::IndexedImage> image;  ///< By item type.
    Ref<Ext::Quelt3D::UI::NumberBox> number;
    Ref<SharedStatus> percent;
    Ref<Ext::Quelt3D::UI::RectBox> rect;
    Ref<Ext::Quelt3D::UI::UIAnim> consume;
    Ref<Ext::Quelt3D::UI::IndexedImage> consumeImage;  ///< By the number used.

    ItemType GetItemType() const;
    void SetItemType(ItemType type);

    // A change of these two moves the row at the next UpdateAlignment.
    uint32_t Value() const;
    void SetValue(uint32_t value);
    bool UsePercent() const;
    void SetUsePercent(bool use);
    void UpdateAlignment();

    /// Shows that `count` have just been used.
    void PlayConsume(int32_t count);
    bool IsPlayingConsume() const;
    void HideConsume();
};

}  // namespace Program::View::Content::Ingame::Play::Unit
