#pragma once

#include "platform/runtime/ref.h"

namespace Program::View {

/// For a class of which the scene holds one object: that object registers itself when it is created and replaces any
/// earlier one. The instance is false again once the registered object is destroyed.
template <class T>
class SceneSingleton {
public:
    static Engine::Ref<T> Instance() { return Slot(); }

protected:
    void RegisterInstance() { Slot() = static_cast<T*>(this); }

private:
    static Engine::Ref<T>& Slot() {
        static Engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Program::View
