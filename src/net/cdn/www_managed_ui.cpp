/*
 * Loads a picture through WWWManaged and puts it on a UI graphic, as a texture or as a sprite cut
 * from one. Both setters go through LoadPicture, which hides the target if asked and filters out
 * results that no longer matter. Their own callbacks then choose between the loaded picture and
 * the fallback, resize, show the target and report.
 */
#include "net/cdn/www_managed_ui.h"

#include "net/cdn/www_handle.h"
#include "net/cdn/www_managed.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/raw_image.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn::UI::WWWManagedUI {
namespace {

using Handle = WWWFile::Handle;

/// The CDN's pictures have two pixels to a design unit.
constexpr float DENSITY = 2;
/// Keeps the filter from reaching past the picture's edge.
constexpr float EDGE_INSET = 0.5f;

/// Calls `show` only for the load that the living target still waits for.
Shared<Handle> LoadPicture(const Ref<Graphic>& target, const Shared<WWWFile::Path>& path, bool autoEnabled,
                           WWWFile::OnResultCallback show) {
    if (!target) return nullptr;
    // This has to precede the load: a picture in the memory cache calls back inside the call
    // below, and the target would otherwise be hidden after it was shown.
    if (autoEnabled) target->SetEnabled(false);

    return WWWManaged::Load(target.Get(), WWWFile::ResourceType::Texture, path,
                            [target, show = std::move(show)](const Shared<Handle>& handle) {
                                // A cancelled load also calls back, but its handle is not valid,
                                // so a picture that has been replaced by another is not shown.
                                if (target && handle->Valid()) show(handle);
                            });
}

Shared<Texture> Process(const Shared<Texture>& texture, const OnPostProcess& processing) {
    return processing ? processing(texture) : texture;
}

}  // namespace

Shared<Handle> SetCdnTexture(const Ref<RawImage>& target, const Shared<WWWFile::Path>& path,
                             Delegate<void(bool)> handleResult, bool autoSize, bool autoEnabled,
                             Shared<Texture> emptyTexture, OnPostProcess processing) {
    return LoadPicture(target, path, autoEnabled, [=](const Shared<Handle>& handle) {
        const WWWFile::Data& data = *handle->Value();
        // Without a fallback the target keeps its old texture, and one hidden by autoEnabled stays
        // hidden.
        if (!data.Succeed() && !emptyTexture) return handleResult(false);

        target->SetTexture(Process(data.Succeed() ? data.Texture() : emptyTexture, processing));
        if (autoSize && target->GetTexture()) target->UseNativeSize();
        if (autoEnabled) target->SetEnabled(true);
        // True means that a texture was set, which may be the fallback after a failed load.
        handleResult(true);
    });
}

Shared<Handle> SetCdnSprite(const Ref<Image>& target, const Shared<WWWFile::Path>& path, Rect pixelOffset,
                            WWWFile::OnResultCallback handleResult, bool autoSize, bool autoEnabled,
                            Shared<Sprite> emptySprite, OnPostProcess processing) {
    return LoadPicture(target, path, autoEnabled, [=](const Shared<Handle>& handle) {
        const WWWFile::Data& data = *handle->Value();
        if (!data.Succeed() && !emptySprite) return handleResult(handle);

        // The fallback sprite is used as it is, neither processed nor cut, whereas SetCdnTexture
        // also processes its fallback.
        target->SetSprite(data.Succeed() ? CutSprite(Process(data.Texture(), processing), pixelOffset) : emptySprite);
        if (autoSize && target->GetSprite()) target->UseNativeSize();
        if (autoEnabled) target->SetEnabled(true);
        handleResult(handle);
    });
}

// The offset holds four margins, not a rectangle: x and y come off the low edges, width and height
// off the high ones. For a texture of 100 by 80 and an offset of (2, 4, 6, 8), low is (2.5, 4.5),
// high is (93.5, 71.5) and the area measures 91 by 67. Nothing clamps the result, so the margins
// must leave some of the picture.
Shared<Sprite> CutSprite(const Shared<Texture>& texture, Rect pixelOffset) {
    if (!texture) return nullptr;

    const Vec2 low = Vec2(pixelOffset.x, pixelOffset.y) + EDGE_INSET;
    const Vec2 high = texture->Size() - Vec2(pixelOffset.width, pixelOffset.height) - EDGE_INSET;
    const Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    return MakeShared<Sprite>(texture, area, Vec2(0.5f), Vec4(0), DENSITY);
}

}  // namespace Ext::Quelt3D::Cdn::UI::WWWManagedUI
