#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/scene/builder.h"
#include "toolkit/engine/receiver.h"

// Making and destroying nodes and components. A missing receiver makes an action do nothing.
namespace Ext::Quelt3D::QueltExtension {

/// A new node with a plain transform; at the top of the scene without a parent.
Engine::Node& CreateNode(std::string name, const Receiver& parent, Engine::Vec3 localPos, Engine::Vec3 localScale,
                         Engine::Quat localRot);

/// Adds a T to a new node the way a scene would: it is created only after it has been bound.
template <class T>
Engine::Ref<T> AddBound(Engine::Node& newNode) {
    newNode.SetActive(false);
    const Engine::Ref<T> component = Engine::Builder(newNode).Add<T>();
    newNode.SetActive(true);
    return component;
}

/// A new node with a T, which is bound to the node's status if it is a managed component.
template <class T>
Engine::Ref<T> CreateObject(std::string name, const Receiver& parent = nullptr, Engine::Vec3 localPos = {},
                            Engine::Vec3 localScale = Engine::Vec3(1), Engine::Quat localRot = {}) {
    return AddBound<T>(CreateNode(std::move(name), parent, localPos, localScale, localRot));
}

template <class T>
Engine::Ref<T> CreateObject(std::string name, const Receiver& parent, Engine::Quat localRot) {
    return CreateObject<T>(std::move(name), parent, {}, Engine::Vec3(1), localRot);
}

template <class T>
Engine::Ref<T> CreateObject(std::string name, Engine::Quat localRot) {
    return CreateObject<T>(std::move(name), nullptr, localRot);
}

template <class T>
Engine::Ref<T> CreateObject(std::string name, Engine::Vec3 localPos, Engine::Vec3 localScale = Engine::Vec3(1)) {
    return CreateObject<T>(std::move(name), nullptr, localPos, localScale);
}

/// The node's T. One that has to be added is passed to `createCallback`.
template <class T>
Engine::Ref<T> GetOrAddComponent(const Receiver& receiver,
                                 const std::type_identity_t<Engine::Delegate<void(T&)>>& createCallback = {}) {
    if (!receiver) return nullptr;
    if (Engine::Ref<T> existing = receiver->Get<T>()) return existing;

    const Engine::Ref<T> added = Engine::Builder(*receiver).Add<T>();
    createCallback(*added);
    return added;
}

/// The same on the node at `path`, which is never made.
template <class T>
Engine::Ref<T> FindOrAddComponent(const Receiver& receiver, std::string_view path,
                                  const std::type_identity_t<Engine::Delegate<void(T&)>>& createCallback = {}) {
    return receiver ? GetOrAddComponent<T>(receiver->Find(path), createCallback) : nullptr;
}

/// At the end of the frame.
void Destroy(const Engine::Ref<Engine::Node>& go);
void Destroy(const Engine::Ref<Engine::Component>& obj);
/// Destroys the descendant at that path at once.
void DestroyChild(const Receiver& parent, std::string_view name);

/// Switches an inactive node on and off again, so that its components are created.
void ForceAwake(const Receiver& go);

void Quit();

}  // namespace Ext::Quelt3D::QueltExtension
