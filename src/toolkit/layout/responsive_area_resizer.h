#pragma once

#include <limits>

#include "platform/engine/layout/padding.h"
#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Grows its rectangle into the blanks that lie between the content (the design size, fitted to the safe area) and
/// the edges of the screen.
class ResponsiveAreaResizer : public Responsive {
public:
    enum class CalibrateCenter { None, Horizontal, Vertical, Both };

    // Set by the scene.
    Engine::Padding normalizedOffset;  ///< The multiple of its blank by which each side grows: 1 reaches the edge.
    CalibrateCenter calibrateCenter = CalibrateCenter::None;  ///< The axes that are centred again on the safe area.
    bool calibrateOverfit = false;                            ///< Centre by growing both sides alike, not by moving.
    Engine::Vec2 originPosition, originSize, originScale;     ///< If all are left zero, as the recipe left the node.
    /// Measure that side's blank from the safe area's edge, not the content's.
    bool ignoreContentTrasnformLeft = false, ignoreContentTrasnformRight = false;
    bool ignoreContentTrasnformTop = false, ignoreContentTrasnformBottom = false;
    bool useSizeLimit = false;
    Engine::Vec2 minSize, maxSize{std::numeric_limits<float>::max()};

    /// Grows the rectangle, without telling the listener.
    void UpdateSize();

    /// The last blanks, in whole units.
    void BlankValue(float& right, float& left, float& top, float& bottom) const;
    float GetContentScale() const { return SafeAreaScale(); }
    Engine::Vec2 CalibratedPosition() const { return calibratedValue_; }

    /// Makes the present offsets, or also the present position, size and scale, what the rectangle grows from.
    void ResetOriginOffsets();
    void ResetOriginValues();

    // These take effect at the next resize.

    Engine::Vec2 OriginPosition() const { return originPosition; }
    void SetOriginPosition(Engine::Vec2 value) { originPosition = value; }
    Engine::Vec2 OriginSize() const { return originSize; }
    void SetOriginSize(Engine::Vec2 value) { originSize = value; }
    Engine::Vec2 OriginScale() const { return originScale; }
    void SetOriginScale(Engine::Vec2 value) { originScale = value; }
    CalibrateCenter GetCalibrateCenter() const { return calibrateCenter; }
    void SetCalibrateCenter(CalibrateCenter value) { calibrateCenter = value; }
    bool GetCalibrateOverfit() const { return calibrateOverfit; }
    void SetCalibrateOverfit(bool value) { calibrateOverfit = value; }

    /// Called after every resize.
    const Engine::Action& OnResizePostProcessListener() const { return onResizePostProcessListener_; }
    void SetOnResizePostProcessListener(Engine::Action listener) { onResizePostProcessListener_ = std::move(listener); }

    int Order() const override { return 7; }

protected:
    void WhenBuilt() override;
    void OnResize() override;

private:
    struct Sides {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Sides MeasureBlanks() const;
    Sides Growth() const;
    void Grow(const Sides& growth);
    void Calibrate(Sides growth);

    Engine::Vec2 calibratedValue_;
    Engine::Vec2 originOffsetMax_, originOffsetMin_;
    Engine::Action onResizePostProcessListener_;
    Sides blanks_;
    bool isFirst_ = true;
};

}  // namespace Ext::Quelt3D::UI
