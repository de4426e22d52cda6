#pragma once

#include <span>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"

namespace Engine {
class LayoutController;
}

namespace Ext::Quelt3D::UI {

/// The base of boxes that lay out a row or a column of elements. A subclass places the elements inside the align base,
/// leftward or downward from 0; the box then fits the row and aligns it by moving the align base.
///
/// A length is a size along the row's axis.
class AlignedBox : public ManagedUIComponent {
public:
    enum class Layout { Horizontal, Vertical };
    enum class Direction { Forward, Backward };
    enum class ALIGN { LeftOrBottom, Center, RightOrTop, Fixed };

    using Slot = Engine::Shared<UICache>;

    // Set by the scene; see Boxes for short forms.
    Layout layout = Layout::Horizontal;
    Direction direction = Direction::Forward;
    ALIGN align = ALIGN::LeftOrBottom;
    Engine::Ref<Engine::RectTransform> alignBase;  ///< The parent of the elements.
    Engine::Vec2 alignOffset{};
    float spacing = 0;
    std::vector<Slot> elems;
    bool autoFit = false;  ///< Every alignment resizes the box to the row.
    bool bestFit = false;  ///< A row that is longer than the box is scaled down.

    bool IsHorizontal() const { return layout == Layout::Horizontal; }
    bool IsForward() const { return direction == Direction::Forward; }
    ALIGN Align() const { return align; }
    void SetAlign(ALIGN value) { align = value; }
    const Engine::Ref<Engine::RectTransform>& AlignBase() const { return alignBase; }
    Engine::Vec2 AlignOffset() const { return alignOffset; }
    void SetAlignOffset(Engine::Vec2 offset) { alignOffset = offset; }
    float Spacing() const { return spacing; }
    bool AutoFit() const { return autoFit; }
    void SetAutoFit(bool value) { autoFit = value; }
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value) { bestFit = value; }

    // Of the box's own rectangle.
    Engine::Vec2 Size() const;
    float Length() const { return Size()[RowAxis()]; }
    void SetLength(float length);

    /// Of the row, without a trailing spacing.
    virtual float ActualLength() const;
    /// With the spacing after it.
    virtual float ActualLengthOfElemnt(int index) const { return GetLengthAt(index) + GetSpacingAt(index); }
    virtual float GetSpacingAt(int /*index*/) const { return spacing; }
    /// 0 outside the slots.
    virtual float GetLengthAt(int index) const;
    /// The elements that take part in the row.
    virtual int Count() const { return ElementsCount(); }
    virtual int AvailableElementCount() const { return Count(); }

    /// Measures, fits and aligns the row.
    virtual void UpdateAlignment();
    virtual void UpdateAlignmentAt(int /*index*/) {}
    /// Runs the layout controllers first. Missing ones, and a missing box, are skipped.
    static void UpdateAlignmentAndLayout(const Engine::Ref<AlignedBox>& box,
                                         std::span<const Engine::Ref<Engine::LayoutController>> layouts);
    /// Scales the align base and gives the scale.
    float UpdateBestFit();

    /// Hangs the align base and every element at position 0 on their right or top edge.
    virtual void SetupPositions();
    /// Sets pivot and anchors along the row's axis.
    void SetAnchor(Engine::RectTransform& rect, float value) const;
    void SetRightTopAnchor(Engine::RectTransform& rect) const { SetAnchor(rect, 1); }
    void SetLeftBottomAnchor(Engine::RectTransform& rect) const { SetAnchor(rect, 0); }

    std::vector<Slot>& Elements() { return elems; }
    int ElementsCount() const { return static_cast<int>(elems.size()); }
    bool IsAvailableElemIndex(int index) const { return index >= 0 && index < ElementsCount(); }
    /// Null outside the slots.
    Slot GetElement(int index) const { return IsAvailableElemIndex(index) ? elems[index] : nullptr; }
    Slot operator[](int index) const { return GetElement(index); }

    // -1 when no slot holds it.
    int FindElement(const Slot& elem) const;
    int FindElement(const Engine::Node& gameObject) const;
    int FindElement(const Engine::Transform& transform) const { return FindElement(transform.GetNode()); }
    bool ContainsElement(const auto& element) const { return FindElement(element) >= 0; }

    /// These two refuse a handle that is a slot already. An index outside the slots means the nearer end.
    bool AddElement(Slot elem) { return InsertElement(ElementsCount(), std::move(elem)); }
    bool InsertElement(int index, Slot elem);
    bool RemoveElement(const Slot& elem) { return RemoveElementAt(FindElement(elem)); }
    bool RemoveElementAt(int index);
    void ClearElements() { elems.clear(); }

    /// Moves the first `count` elements into or out of view; their channels are untouched.
    void ShowElems(int count, bool value);
    void ShowElement(int index, bool value);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { ShowElems(ElementsCount(), false); }

    /// The box has been enabled: a subclass draws its content again.
    virtual void OnRebuild() {}

    AlignedBox() = default;

    /// The component of a vector that lies along the row.
    int RowAxis() const { return IsHorizontal() ? 0 : 1; }
    /// Sets the anchored position along the row.
    void PlaceOnAxis(Engine::RectTransform& rect, float position) const;
    static bool IsAlive(const Slot& slot) { return slot && static_cast<bool>(*slot); }

private:
    /// The index of the `step`th of `count` elements in the box's direction.
    int InOrder(int step, int count) const { return IsForward() ? step : count - 1 - step; }
};

}  // namespace Ext::Quelt3D::UI
