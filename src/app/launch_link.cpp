#include "app/launch_link.h"

#include "controllers/deep_links/uri_impl.h"
#include "platform/services/deep_links.h"
#include "platform/services/link_socket.h"

namespace Program {

void FollowWhenReady(std::string link, Engine::Delegate<void(const std::string&)> refused) {
    Engine::DeepLinks::Post(link, [link, refused](const Engine::DeepLinks::Answer& answer) {
        if (answer.taken) return;
        if (Model::Service::Implement::UriImpl::IsRefusedForNow(answer.status))
            FollowWhenReady(link, refused);
        else
            refused(answer.status);
    });
}

void ServeLinks(Engine::LinkSocket& links, const Engine::Action& bringForward) {
    while (auto handed = links.Receive()) {
        bringForward();
        if (handed->link.empty())
            handed->reply({.taken = true});
        else
            Engine::DeepLinks::Post(std::move(handed->link), std::move(handed->reply));
    }
}

std::string RefusalLine(const std::string& status) {
    return "the game refused the link: " + status;
}

}  // namespace Program
