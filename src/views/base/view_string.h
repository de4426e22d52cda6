#pragma once

#include <string>
#include <utility>

#include "platform/runtime/delegate.h"

namespace Program::View {

/// The fixed texts of the view layer, which never reads the locale table itself. The application provides those of
/// `ViewString<int64_t>`; the keys are constants of Common::ViewHelper.
template <class KeyType>
class ViewString {
public:
    using Provider = Engine::Delegate<std::string(KeyType key, const std::string& defaultValue)>;

    /// An empty provider removes the installed one.
    static void SetProvider(Provider provider) { Installed() = std::move(provider); }

    static std::string GetString(KeyType key, const std::string& defaultValue) {
        return Installed() ? Installed()(std::move(key), defaultValue) : defaultValue;
    }

private:
    static Provider& Installed() {
        static Provider provider;
        return provider;
    }
};

}  // namespace Program::View
