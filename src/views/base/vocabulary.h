#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/shared.h"
#include "platform/runtime/value.h"

namespace Engine {
class Button;
class Canvas;
class ClipPlayer;
class Graphic;
class GroupAlpha;
class Image;
class Node;
class RectTransform;
class Sprite;
class Text;
class Texture;
}  // namespace Engine

namespace Ext::Quelt3D {
class SharedStatus;
}

/// The words that nearly every view uses, without their namespaces.
namespace Program::View {

using Engine::Action;
using Engine::Delegate;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Engine::Value;
using Ext::Quelt3D::SharedStatus;

}  // namespace Program::View
