#pragma once

#include "toolkit/layout/aligned_box.h"

namespace Ext::Quelt3D::UI {

/// A row of ordinary rectangles, each of which can be switched off: it is then hidden and takes no room. Forward, the
/// elements read from left to right or from bottom to top.
class RectBox : public AlignedBox {
public:
    // Set by the scene.
    float minUnitWidth = 0, minUnitHeight = 0;  ///< The least length of an element, by layout.
    bool autoAlignment = false;                 ///< Aligns late in every frame.

    float MinUnitWidth() const { return minUnitWidth; }
    void SetMinUnitWidth(float width) { minUnitWidth = width; }
    float MinUnitHeight() const { return minUnitHeight; }
    void SetMinUnitHeight(float height) { minUnitHeight = height; }
    bool AutoAlignment() const { return autoAlignment; }
    void SetAutoAlignment(bool value) { autoAlignment = value; }

    // Every element is on at first; a change shows at the next alignment. Indexes outside the slots are off.
    bool GetElemState(int elemIndex) const;
    void SetElemState(int elemIndex, bool state) { SetElemStateRange(elemIndex, 1, state); }
    void SetElemStateRange(int elemIndex, int count, bool state);
    void SetElemStateAll(bool state) { SetElemStateRange(0, ElementsCount(), state); }
    void ClearElementStates() { elemStates_.clear(); }

    /// As of the last alignment.
    float ActualLength() const override { return actualLength_; }
    /// With the element's own scale.
    float GetLengthAt(int index) const override;
    void UpdateAlignment() override;
    void UpdateAlignmentAt(int index) override;

protected:
    void LateEachFrame() override;

private:
    float actualLength_ = 0;
    std::vector<bool> elemStates_;
};

}  // namespace Ext::Quelt3D::UI
