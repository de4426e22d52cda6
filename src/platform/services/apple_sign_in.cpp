/*
 * Answers Apple's authorisation address with the sign-in page and passes on the fields of its
 * answer as a deep link.
 */
#include "platform/services/apple_sign_in.h"

#include "platform/services/deep_links.h"

namespace Engine {

bool AppleSignIn::IsPage(const std::string& address) {
    // Without a "?", find gives npos and the whole address is compared.
    return address.substr(0, address.find('?')) == AUTHORISE_ADDRESS;
}

bool AppleSignIn::AnswerByLink(const std::string& address) {
    if (!IsPage(address)) return false;
    ShowPage(address, [](const AppleAnswer& answer) {
        DeepLinks::Post(std::string(DeepLinks::SCHEME) + "://apple/signin?" + answer.fields);
    });
    return true;
}

}  // namespace Engine
