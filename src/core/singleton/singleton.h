#pragma once

#include <typeindex>

#include "core/singleton/singleton_slot.h"
#include "foundation/async/cancellable_signal.h"

namespace Program::Core {

/// The base of a process-wide service: a static facade over one state object that is opened and closed explicitly.
///
///     class Tour : public ContentsSingleton<Tour> {
///     public:
///         class _Singleton;  // Derives from ISingleton; defined in the .cpp.
///         static Engine::Shared<ISingleton> NewSingleton();
///
///         static int PackCount();  // { return Singleton().packs.size(); }
///     };
template <class Facade>
class InternalSingleton {
public:
    using ISingleton = Core::ISingleton;

    static bool IsOpened() { return Slot().IsOpened(); }

    /// Goes up with every close, so a job that finds it changed has outlived its service. Any thread may read it.
    static int Generation() { return Slot().Generation(); }

    /// A signal that is cancelled by the service's next close.
    static Engine::Shared<Ext::Async::CancellableSignal> CreateGenerationSignal() {
        return Engine::MakeShared<Ext::Async::CancellableSignal>(
            [generation = Generation()] { return Generation() != generation; });
    }

    /// Closes an open instance first.
    static void Open() { Slot().Open(&Facade::NewSingleton); }
    static void Close() { Slot().Close(); }

    /// Throws while the service is closed, as do Singleton and HoldSingleton.
    static void RequireOpen() { Slot().Instance(); }

    static auto& Singleton() { return static_cast<typename Facade::_Singleton&>(*Slot().Instance()); }

    /// The same, kept alive: for work whose callbacks may close the service.
    static auto HoldSingleton() { return Typed(Slot().Instance()); }

protected:
    /// Never destroyed: a service that is open at exit must not outlive what it uses.
    static SingletonSlot& Slot() {
        static auto* slot = new SingletonSlot(typeid(Facade));
        return *slot;
    }

    static auto Typed(const Engine::Shared<ISingleton>& state) {
        using State = typename Facade::_Singleton;
        return Engine::Shared<State>(std::static_pointer_cast<State>(state));
    }
};

/// A service whose state other threads read too. It is opened and closed on the main thread only.
template <class Facade>
class InternalSingletonMT : public InternalSingleton<Facade> {
    using Base = InternalSingleton<Facade>;

public:
    /// Valid until the service closes; a worker that may outlast it takes HoldSingleton.
    static auto& Singleton() { return *HoldSingleton(); }
    static auto HoldSingleton() { return Base::Typed(Base::Slot().LockedInstance()); }
};

/// Closes all the services that depend on downloaded content at once.
class ContentsSingletonDisposer {
public:
    template <class Facade>
    static void Add() {
        Add(typeid(Facade), &Facade::Close);
    }

    template <class Facade>
    static void Remove() {
        Remove(typeid(Facade));
    }

    /// Forgets the services without closing them.
    static void Clear();

    /// Closes them in the order they were first opened. What one throws ends the run.
    static void Run();

private:
    static void Add(std::type_index facade, void (*close)());
    static void Remove(std::type_index facade);
};

/// A service that the ContentsSingletonDisposer closes.
template <class Facade, class Base = InternalSingleton<Facade>>
class ContentsSingleton : public Base {
public:
    static void Open() {
        Base::Open();
        ContentsSingletonDisposer::Add<Facade>();
    }

    static void Close() {
        Base::Close();
        ContentsSingletonDisposer::Remove<Facade>();
    }
};

template <class Facade>
using ContentsSingletonMT = ContentsSingleton<Facade, InternalSingletonMT<Facade>>;

}  // namespace Program::Core
