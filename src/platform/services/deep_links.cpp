/*
 * Holds the one list of link listeners and delivers posted links to it from a later frame.
 */
#include "platform/services/deep_links.h"

#include "platform/services/next_frame.h"

namespace Engine::DeepLinks {

Listeners<const std::string&, const Reply&>& OnLink() {
    static Listeners<const std::string&, const Reply&> listeners;
    return listeners;
}

void Post(std::string link, Reply reply) {
    CallNextFrame([link = std::move(link), reply = std::move(reply)] {
        // A link that nobody hears is posted again, keeping its reply.
        if (OnLink().IsEmpty())
            Post(link, reply);
        else
            OnLink()(link, reply);
    });
}

}  // namespace Engine::DeepLinks
