/*
 * Gives the whole process one shared set of hooks, made on first use.
 */
#include "flow/title/lost_sign_in.h"

namespace Program::Presents {

LostSignInHooks& LostSignInHooks::Get() {
    static LostSignInHooks hooks;
    return hooks;
}

}  // namespace Program::Presents
