#pragma once

#include <atomic>
#include <mutex>
#include <typeinfo>

#include "platform/runtime/shared.h"

namespace Program::Core {

/// The state of a process-wide service.
class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// The service already counts as open, and stays so if this throws.
    virtual void OpenSingleton() {}
    /// The service still counts as open, and stays so if this throws.
    virtual void CloseSingleton() {}
};

/// Where one service keeps its state object and counts its generations.
class SingletonSlot {
public:
    using Factory = Engine::Shared<ISingleton> (*)();

    explicit SingletonSlot(const std::type_info& facade) : facade_(facade) {}

    bool IsOpened() const { return instance_ != nullptr; }
    int Generation() const { return generation_; }

    /// Throws while the service is closed.
    const Engine::Shared<ISingleton>& Instance() const;
    /// The same for any thread.
    Engine::Shared<ISingleton> LockedInstance() const;

    void Open(Factory create);
    void Close();

private:
    void Store(Engine::Shared<ISingleton> instance);

    const std::type_info& facade_;
    std::atomic<int> generation_ = 0;
    Engine::Shared<ISingleton> instance_;
    mutable std::mutex sync_;
};

}  // namespace Program::Core
