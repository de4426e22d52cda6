#include "platform/services/deep_links.h"

#include "platform/services/next_frame.h"

namespace Engine::DeepLinks {

Listeners<const std::string&>& OnLink() {
    static Listeners<const std::string&> listeners;
    return listeners;
}

void Post(std::string link) {
    CallNextFrame([link = std::move(link)] {
        if (OnLink().IsEmpty())
            Post(link);
        else
            OnLink()(link);
    });
}

}  // namespace Engine::DeepLinks
