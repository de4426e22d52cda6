/*
 * Creates, destroys and wakes scene nodes, and passes a request to quit on to the world after
 * logging it.
 */
#include "toolkit/engine/object_helpers.h"

#include "platform/engine/scene/world.h"
#include "platform/runtime/log.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Node;
using Engine::Ref;

Node& CreateNode(std::string name, const Receiver& parent, Engine::Vec3 localPos, Engine::Vec3 localScale,
                 Engine::Quat localRot) {
    Node& node = Node::Create(std::move(name), parent, Node::Kind::Plain);
    node.GetTransform().SetLocalPosition(localPos);
    node.GetTransform().SetLocalScale(localScale);
    node.GetTransform().SetLocalRotation(localRot);
    return node;
}

void Destroy(const Ref<Node>& go) {
    if (go) go->Destroy();
}

void Destroy(const Ref<Engine::Component>& obj) {
    if (obj) obj->Destroy();
}

void DestroyChild(const Receiver& parent, std::string_view name) {
    // An empty path means the receiver itself, so without this test the parent would be destroyed.
    if (!parent || name.empty()) return;
    if (const Ref<Node> child = parent->Find(name)) child->DestroyNow();
}

void ForceAwake(const Receiver& go) {
    // A node that is already active must be left out, since the steps below would end by switching
    // it off.
    if (!go || go->IsActive()) return;

    go->SetActive(true);
    // Components that wake up may destroy the node, so it is tested again before use.
    if (go) go->SetActive(false);
}

void Quit() {
    Engine::Log::Info("QUELT_EXTENSION_QUIT");
    Engine::World::RequestQuit();
}

}  // namespace Ext::Quelt3D::QueltExtension
