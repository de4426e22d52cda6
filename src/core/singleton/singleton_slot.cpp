/*
 * Replaces a service's state object under a mutex and raises the generation after each close that
 * succeeds.
 */
#include "core/singleton/singleton_slot.h"

#include "platform/runtime/format.h"

using namespace Engine;

namespace Program::Core {

const Shared<ISingleton>& SingletonSlot::Instance() const {
    if (!instance_) throw StateError(Format("SINGLETON:NOT_OPENED:{0}", FullClassName(facade_) + "._Singleton"));
    return instance_;
}

Shared<ISingleton> SingletonSlot::LockedInstance() const {
    const std::lock_guard lock(sync_);
    return Instance();
}

void SingletonSlot::Open(Factory create) {
    Close();

    const Shared<ISingleton> opening = create();
    // Stored before OpenSingleton runs, so that code called from there can already reach the
    // service.
    Store(opening);
    opening->OpenSingleton();
}

void SingletonSlot::Close() {
    const Shared<ISingleton> closing = instance_;
    if (!closing) return;

    closing->CloseSingleton();
    Store(nullptr);
    ++generation_;
}

void SingletonSlot::Store(Shared<ISingleton> instance) {
    const std::lock_guard lock(sync_);
    // The old reference leaves in the parameter, which is destroyed only after the lock is
    // released.
    instance_.swap(instance);
}

}  // namespace Program::Core
