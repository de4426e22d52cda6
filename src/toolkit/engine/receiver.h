#pragma once

#include "platform/engine/scene/node.h"

namespace Ext::Quelt3D::QueltExtension {

/// The node that a helper works on, given as itself or as any of its components; by reference, pointer or Ref.
/// False when that is missing or destroyed.
class Receiver : public Engine::Ref<Engine::Node> {
public:
    Receiver(std::nullptr_t) {}
    Receiver(Engine::Node& node) : Ref(node) {}
    Receiver(const Engine::Component& component) : Ref(component.GetNode()) {}

    template <class T>
    Receiver(T* object) : Receiver(object ? Receiver(*object) : Receiver(nullptr)) {}

    template <class T>
    Receiver(const Engine::Ref<T>& object) : Receiver(object.Get()) {}
};

}  // namespace Ext::Quelt3D::QueltExtension
