#include "platform/services/browser.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/web/address.h"
#include "platform/runtime/log.h"
#include "platform/services/apple_sign_in.h"

namespace Engine {
namespace {

class DesktopBrowser : public Browser {
    bool Launch(const std::string& address) override {
        if (AppleSignIn::Get().AnswerByLink(address)) return true;

        const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            Log::Warning("No browser could be started for " + address);
            return false;
        }
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

}  // namespace

std::shared_ptr<Browser> Browser::MakeStandIn() {
    return std::make_shared<DesktopBrowser>();
}

bool Browser::Open(const std::string& address) {
    const std::string scheme = Address::Scheme(address);
    if (scheme == "http" || scheme == "https") return Get().Launch(address);

    Log::Warning("Only web addresses are opened, not " + address);
    return false;
}

}  // namespace Engine
