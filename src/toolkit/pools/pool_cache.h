#pragma once

#include <cstdint>
#include <string>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {

class Pool;

/// One element of a Pool.
class PoolCache : public ManagedComponent {
public:
    // Set by the scene, through Pool::Populate.
    int index = -1;
    Engine::Ref<Pool> pool;

    int Index() const { return index; }
    const Engine::Ref<Pool>& GetPool() const { return pool; }
    void SetPool(const Engine::Ref<Pool>& value);

    bool Use() const { return use_; }
    /// New each time the element is taken, across all pools, so that a holder can tell that it was recycled; 0 before.
    int64_t UniqueKey() const { return uniqueKey_; }

    /// For the pool alone.
    void InternalSetUse(bool value);

    std::string ToString() const override;

private:
    int64_t uniqueKey_ = 0;
    bool use_ = false;
};

}  // namespace Ext::Quelt3D
