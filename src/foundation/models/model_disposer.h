#pragma once

#include <functional>
#include <typeindex>

#include "foundation/containers/guarded_map.h"

namespace MVC {

/// Holds the close action of every open registry, so that a reset of the content closes them all at once.
class ModelDisposer {
public:
    using Callback = std::function<void()>;
    using CallbackMap = Ext::Collection::GuardedMap<std::type_index, Callback>;

    /// Throws when the type is registered already.
    static void Regist(std::type_index type, Callback callback);
    static void Unregist(std::type_index type);

    /// An action that throws ends the run; the registries not yet reached stay open and registered.
    static void CloseAll();

    /// True while `CloseAll` runs.
    static bool IsWork();

    static const CallbackMap& DisposeMap();
};

}  // namespace MVC
