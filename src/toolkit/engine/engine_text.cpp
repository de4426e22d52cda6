/*
 * Formats vectors with one decimal and rectangles with two, the position before the size.
 */
#include "toolkit/engine/engine_text.h"

namespace Ext::Quelt3D {

std::string EngineText(Engine::Vec2 vector) {
    return Engine::Format("({0:F1}, {1:F1})", vector.x, vector.y);
}

std::string EngineText(const Engine::Rect& rect) {
    return Engine::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Ext::Quelt3D
