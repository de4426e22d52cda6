#include "foundation/containers/container_errors.h"

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Collection {

void ThrowDuplicateKey() {
    throw Engine::ArgumentError("COLLECTION:DUPLICATED_KEY");
}

void ThrowChangedDuringWalk() {
    throw Engine::StateError("COLLECTION:CHANGED_DURING_WALK");
}

void ThrowOutsideRange(std::int64_t start, std::int64_t count, std::int64_t length) {
    throw Engine::RangeError(
        Engine::Format("COLLECTION:OUT_OF_RANGE:START:{0}, COUNT:{1}, LENGTH:{2}", start, count, length));
}

void RequireLength(int length) {
    if (length < 0) throw Engine::RangeError(Engine::Format("COLLECTION:NEGATIVE_LENGTH:{0}", length));
}

}  // namespace Ext::Collection
