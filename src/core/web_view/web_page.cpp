/*
 * Asks the system's browser to open an address and runs the caller's action afterwards, going
 * through a popup first when the page did not open.
 */
#include "core/web_view/web_page.h"

#include "platform/services/browser.h"
#include "views/popups/view_helper.h"

namespace Web {

void OpenPage(const std::string& address, Engine::Action then) {
    Engine::Browser::Open(address, [address, then](bool opened) {
        if (opened) {
            if (then) then();
            return;
        }
        Program::View::Common::ViewHelper::OpenPageNotOpenedPopup(address, [then](const auto&) {
            if (then) then();
        });
    });
}

}  // namespace Web
