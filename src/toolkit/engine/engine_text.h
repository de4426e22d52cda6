#pragma once

#include <string>

#include "platform/runtime/format.h"
#include "platform/runtime/math.h"

// Text forms of engine values, for logs.
namespace Ext::Quelt3D {

/// "(1.0, 2.5)"
std::string EngineText(Engine::Vec2 vector);
/// "(x:0.00, y:0.00, width:4.00, height:3.00)"
std::string EngineText(const Engine::Rect& rect);

/// The text of whatever a reference or pointer holds, or "null".
template <class Pointer>
std::string TextOrNull(const Pointer& pointer) {
    return pointer ? Engine::ToText(*pointer) : "null";
}

}  // namespace Ext::Quelt3D
