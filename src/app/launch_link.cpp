#include "app/launch_link.h"

#include "controllers/deep_links/uri_impl.h"
#include "platform/services/deep_links.h"
#include "platform/services/link_socket.h"

namespace Program {

void FollowWhenReady(std::string link, Engine::Delegate<void(const Engine::DeepLinks::Answer&)> answered) {
    Engine::DeepLinks::Post(link, [link, answered](const Engine::DeepLinks::Answer& answer) {
        if (!answer.taken && Model::Service::Implement::UriImpl::IsRefusedForNow(answer.status))
            FollowWhenReady(link, answered);
        else
            answered(answer);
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

std::string ClosedFirstLine() {
    return "the link was not followed, because the game closed first";
}

}  // namespace Program
