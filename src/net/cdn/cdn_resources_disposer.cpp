#include "net/cdn/cdn_resources_disposer.h"

namespace Ext::Quelt3D::Cdn::CdnResourcesDisposer {
namespace {

Engine::Listeners<>& Destructors() {
    static Engine::Listeners<> destructors;
    return destructors;
}

}  // namespace

bool Regist(const Engine::Action& destructor) {
    if (Destructors().Contains(destructor)) return false;

    Destructors().Add(destructor);
    return true;
}

void ResetAll() {
    Destructors()();
}

}  // namespace Ext::Quelt3D::Cdn::CdnResourcesDisposer
