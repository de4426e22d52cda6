/*
 * Wraps text in a shared secret and reads it back, and clears the secret's own buffer on
 * destruction.
 */
#include "toolkit/engine/secure_string.h"

#include <cstring>

namespace Ext::Quelt3D {

SecureString::~SecureString() {
    // A plain memset could be dropped by the compiler here, because the memory is freed right
    // afterwards.
    if (!bytes_.empty()) explicit_bzero(bytes_.data(), bytes_.size());
}

Engine::Shared<SecureString> QueltExtension::ToSecureString(const char* str) {
    if (!str) throw Engine::NullError("STRING_TO_SECURESTRING");
    return Engine::MakeShared<SecureString>(str);
}

std::string QueltExtension::ToPlainString(const Engine::Shared<SecureString>& secureString) {
    if (!secureString) throw Engine::NullError("SECURESTRING_TO_STRING");
    return secureString->Reveal();
}

}  // namespace Ext::Quelt3D
