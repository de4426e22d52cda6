/*
 * Records which pool an element belongs to and whether it is in use, stamping a new key whenever
 * it goes from unused to used.
 */
#include "toolkit/pools/pool_cache.h"

#include "platform/runtime/format.h"
#include "toolkit/pools/pool.h"

namespace Ext::Quelt3D {

void PoolCache::SetPool(const Engine::Ref<Pool>& value) {
    pool = value;
}

void PoolCache::InternalSetUse(bool value) {
    static int64_t uniqueKeyCounter = 0;

    // Taking an element already in use keeps its key. Keys start at 1, so 0 can mean never taken.
    if (value && !use_) uniqueKey_ = ++uniqueKeyCounter;
    use_ = value;
}

std::string PoolCache::ToString() const {
    return Engine::Format("{{Type:{0}, Index:{1}, UniqueKey:{2}, Used:{3}}}", Engine::ClassName(typeid(*this)), index,
                          uniqueKey_, use_);
}

}  // namespace Ext::Quelt3D
