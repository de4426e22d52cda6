#include "app/launch_link.h"

#include "controllers/deep_links/uri_impl.h"
#include "platform/services/deep_links.h"

namespace Program {

void FollowWhenReady(std::string link) {
    Engine::DeepLinks::Post(link, [link](const Engine::DeepLinks::Answer& answer) {
        if (!answer.taken && Model::Service::Implement::UriImpl::IsRefusedForNow(answer.status)) FollowWhenReady(link);
    });
}

}  // namespace Program
