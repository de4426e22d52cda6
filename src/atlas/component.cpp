/*
 * Ties a component to its object and releases it, calling OnOpen and OnClose around that.
 */
#include "atlas/component.h"

#include <utility>

#include "platform/runtime/format.h"

namespace SpriteAtlas {

void Component::Open(Object* obj, int id, std::string tag) {
    Close();
    obj_ = obj;
    id_ = id;
    tag_ = std::move(tag);
    if (!obj) {
        throw Engine::Error(Engine::Format("INVALID_COMPONENT:OBJ_IS_NULL:{0}({1}), ID:{2}, TAG:{3}", Type(),
                                           Engine::ClassName(typeid(*this)), id_, tag_));
    }
    OnOpen();
}

void Component::Close() {
    // Cleared before OnClose, so GetObject is already null there and a second Close does nothing.
    if (std::exchange(obj_, nullptr)) OnClose();
}

}  // namespace SpriteAtlas
