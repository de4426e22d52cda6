/*
 * Turns a read failure into three lines of text, rethrowing the stored inner exception to reach
 * its message and leaving "null" when none is stored.
 */
#include "atlas/read_failed_exception.h"

#include "platform/runtime/format.h"

namespace SpriteAtlas {

std::string ReadFailedException::ToString() const {
    std::string inner = "null";
    try {
        if (InnerExcept) std::rethrow_exception(InnerExcept);
    } catch (const std::exception& exception) {
        inner = exception.what();
    }
    return Engine::Format("ISSUE:{0}\nINNER:{1}\nMSG:{2}", Issue, inner, what());
}

}  // namespace SpriteAtlas
