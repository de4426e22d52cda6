#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/shared.h"

namespace Ext::Quelt3D {

/// A read-only secret that cannot be copied or printed by accident, and whose memory is wiped when it goes.
class SecureString {
public:
    explicit SecureString(std::string_view text) : bytes_(text.begin(), text.end()) {}
    SecureString(const SecureString&) = delete;
    SecureString& operator=(const SecureString&) = delete;
    ~SecureString();

    std::string Reveal() const { return {bytes_.begin(), bytes_.end()}; }

private:
    std::vector<char> bytes_;
};

namespace QueltExtension {

/// Both throw NullError for null.
Engine::Shared<SecureString> ToSecureString(const char* str);
std::string ToPlainString(const Engine::Shared<SecureString>& secureString);

}  // namespace QueltExtension
}  // namespace Ext::Quelt3D
