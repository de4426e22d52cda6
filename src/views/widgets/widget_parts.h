#pragma once

#include <span>

#include "platform/runtime/ref.h"
#include "views/base/vocabulary.h"

namespace Engine {
class SizeFitter;
}

namespace Ext::Quelt3D {
class IndexableComponent;

namespace UI {
class IndexedColor;
class IndexedImage;
class IndexedPosition;
class ManagedUIComponent;
class RectBox;
}  // namespace UI
}  // namespace Ext::Quelt3D

/// The toolkit's parts that widgets are made of, and the steps that they share. A missing part is skipped.
namespace Program::View::Common {

using Ext::Quelt3D::IndexableComponent;
using Ext::Quelt3D::UI::IndexedColor;
using Ext::Quelt3D::UI::IndexedImage;
using Ext::Quelt3D::UI::IndexedPosition;
using Ext::Quelt3D::UI::ManagedUIComponent;
using Ext::Quelt3D::UI::RectBox;

/// Gives each rectangle the size of its text: the width first, since the height may follow from it.
void FitToContent(const Ref<Engine::SizeFitter>& fitter);
void FitToContent(std::span<const Ref<Engine::SizeFitter>> fitters);

void Realign(const Ref<RectBox>& box);

/// Leaves the last pose of the default clip on screen. A clip that loops runs on.
void FinishClip(const Ref<Engine::ClipPlayer>& anim);
/// Leaves the last pose of the default clip on screen and stops it, whether it loops or not.
void EndClip(const Ref<Engine::ClipPlayer>& anim);

}  // namespace Program::View::Common
