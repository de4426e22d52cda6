/*
 * Throws the error for a bad bit index; GetField8U(9) gives "BITFLAG:GET_FIELD_8U:INDEX:9".
 */
#include "foundation/algorithm/bit_flag.h"

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Algorithm::BitFlag {

void ThrowBadIndex(int bits, bool isSigned, int index) {
    throw Engine::RangeError(Engine::Format("BITFLAG:GET_FIELD_{0}{1}:INDEX:{2}", bits, isSigned ? "" : "U", index));
}

}  // namespace Ext::Algorithm::BitFlag
