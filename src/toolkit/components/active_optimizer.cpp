#include "toolkit/components/active_optimizer.h"

namespace Ext::Quelt3D {

void ActiveOptimizer::ActiveInfo::Update() {
    if (go) defaultActiveState = go->IsActive();
}

void ActiveOptimizer::ActiveInfo::Optimize(bool active) const {
    if (go && (active || !defaultActiveState)) go->SetActive(active);
}

void ActiveOptimizer::Optimize(bool active) {
    activated_ = active;

    // By index and by copy: activation runs hooks, which may rebuild the list.
    for (size_t i = 0; i < list.size(); ++i) ActiveInfo(list[i]).Optimize(active);
}

void ActiveOptimizer::Rebuild() {
    list.clear();
    Collect(GetNode());
}

void ActiveOptimizer::Collect(Engine::Node& object) {
    list.emplace_back(object);
    for (const auto& child : object.Children()) Collect(*child);
}

void ActiveOptimizer::WhenBuilt() {
    if (list.empty()) Rebuild();
}

void ActiveOptimizer::WhenCreated() {
    if (!automatic) return;

    Optimize(true);
    Optimize(false);
}

}  // namespace Ext::Quelt3D
