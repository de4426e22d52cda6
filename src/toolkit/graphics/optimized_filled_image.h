#pragma once

#include "toolkit/graphics/optimized_image.h"

namespace Ext::Quelt3D::UI {

/// One quad, cut horizontally or vertically by the image's fill amount whatever the image's mode. Without a sprite it
/// is a plain bar.
class OptimizedFilledImage : public OptimizedImage {
public:
    /// Where the fill edge lies on the fill axis.
    class FillData {
    public:
        float Start() const { return start_; }
        /// The length that can be filled, in the element's units.
        float Range() const { return range_; }
        /// The filled share of the range, after borders and snapping.
        float Ratio() const { return ratio_; }

        /// A radial fill leaves it unchanged.
        void Update(const OptimizedFilledImage& image);

    private:
        float start_ = 0, range_ = 0, ratio_ = 0;
    };

    /// The lengths at the start and the end of the fill axis that the ratio skips.
    Engine::Vec2 BorderMin() const { return borderMin_; }
    void SetBorderMin(Engine::Vec2 border);
    Engine::Vec2 BorderMax() const { return borderMax_; }
    void SetBorderMax(Engine::Vec2 border);

    /// Whether the fill edge snaps to whole units.
    bool PixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value);

    /// As of this moment, even when the mesh has yet to be rebuilt.
    const FillData& Fill();

    bool IsCacheable() const override { return false; }

protected:
    void OnSpriteChanged(const Engine::Shared<Engine::Sprite>& sprite) override;
    void OnPopulateMeshMainProcess(const Translator& translator, const Engine::RectTransform& rectTrans,
                                   const Engine::Shared<Engine::Sprite>& sprite, Engine::Mesh& toFill) override;

private:
    Engine::Rect FilledPart(float ratio) const;

    Engine::Vec2 borderMin_, borderMax_;
    bool pixelPerfect_ = false;
    FillData fill_;
    Engine::Rect uvRect_;
};

}  // namespace Ext::Quelt3D::UI
