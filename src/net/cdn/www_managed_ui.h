#pragma once

#include "net/cdn/www_file.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace Engine {
class Image;
class RawImage;
class Sprite;
}  // namespace Engine

/// Shows downloaded pictures. A cached one is shown before the call returns; a load that is cancelled or superseded,
/// or whose target is destroyed, does nothing and calls nobody back.
///
/// `autoSize` gives the target the picture's size; `autoEnabled` hides it until there is a picture. After a failure
/// the empty picture is shown, if there is one. The handle is null without a target or a path.
namespace Ext::Quelt3D::Cdn::UI::WWWManagedUI {

using OnPostProcess = Engine::Delegate<Engine::Shared<Engine::Texture>(const Engine::Shared<Engine::Texture>&)>;

/// `handleResult` hears whether a texture, the empty one included, was set.
Engine::Shared<WWWFile::Handle> SetCdnTexture(const Engine::Ref<Engine::RawImage>& target,
                                              const Engine::Shared<WWWFile::Path>& path,
                                              Engine::Delegate<void(bool)> handleResult = {}, bool autoSize = false,
                                              bool autoEnabled = true,
                                              Engine::Shared<Engine::Texture> emptyTexture = nullptr,
                                              OnPostProcess processing = {});

Engine::Shared<WWWFile::Handle> SetCdnSprite(const Engine::Ref<Engine::Image>& target,
                                             const Engine::Shared<WWWFile::Path>& path, Engine::Rect pixelOffset = {},
                                             WWWFile::OnResultCallback handleResult = {}, bool autoSize = false,
                                             bool autoEnabled = true,
                                             Engine::Shared<Engine::Sprite> emptySprite = nullptr,
                                             OnPostProcess processing = {});

/// The sprite of a downloaded picture, half a pixel inside its edges. `pixelOffset` holds further insets: x from the
/// left, y from the bottom, width from the right and height from the top. Null for a null texture.
Engine::Shared<Engine::Sprite> CutSprite(const Engine::Shared<Engine::Texture>& texture, Engine::Rect pixelOffset = {});

}  // namespace Ext::Quelt3D::Cdn::UI::WWWManagedUI
