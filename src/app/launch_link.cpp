#include "app/launch_link.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "controllers/deep_links/uri_impl.h"
#include "platform/engine/scene/world.h"
#include "platform/services/deep_links.h"
#include "platform/services/link_socket.h"
#include "platform/services/next_frame.h"

namespace Program {

using Engine::DeepLinks::Answer;
using Model::Service::Implement::UriImpl;

namespace {

using Answered = Engine::Delegate<void(const Answer&)>;

/// The link that waits until the game can follow it.
struct HeldLink {
    std::string link;
    Answered answered;
    uint64_t number = 0;  ///< Tells this link's tries from those of the link that it replaced.
};

std::optional<HeldLink>& Held() {
    static std::optional<HeldLink> held;
    return held;
}

uint64_t& LastNumber() {
    static uint64_t number = 0;
    return number;
}

bool IsHeld(uint64_t number) {
    return Held() && Held()->number == number;
}

/// A world that is reset takes its waiting links along, as the end of the process would.
void DropHeld() {
    Held().reset();
}

/// Offers the held link to the game at the start of the next frame, until it is taken or refused for good.
void TryNextFrame(uint64_t number) {
    Engine::CallNextFrame([number] {
        if (!IsHeld(number)) return;
        if (Engine::DeepLinks::OnLink().IsEmpty()) return TryNextFrame(number);

        const std::string link = Held()->link;
        Engine::DeepLinks::OnLink()(link, [number](const Answer& answer) {
            if (!IsHeld(number)) return;
            if (!answer.taken && UriImpl::IsRefusedForNow(answer.status)) return TryNextFrame(number);

            const Answered answered = std::exchange(Held(), std::nullopt)->answered;
            answered(answer);
        });
    });
}

/// Hands the game a link and tells its sender at once: taken, refused and why, or, when the game cannot follow it
/// yet, taken and held as the link that starts the game is. Before the game's links are open, only what the link
/// names can be judged.
void Hand(std::string link, const Engine::DeepLinks::Reply& reply) {
    Engine::DeepLinks::Post(link, [link, reply](const Answer& answer) {
        if (answer.taken || !UriImpl::IsRefusedForNow(answer.status)) return reply(answer);
        if (const auto refusal = UriImpl::RefusalOf(link)) return reply({.status = *refusal});

        reply({.taken = true});
        // Its sender has gone on; only the game's own output can still tell of a later refusal.
        FollowWhenReady(link, [](const Answer& later) {
            if (!later.taken) std::fprintf(stderr, "velmarto: %s\n", RefusalLine(later.status).c_str());
        });
    });
}

}  // namespace

void FollowWhenReady(std::string link, Answered answered) {
    if (auto& reset = Engine::World::On(Engine::World::Phase::Reset); !reset.Contains(&DropHeld)) reset.Add(&DropHeld);

    // One that leads nowhere never waits, nor takes the place of one that does.
    if (auto refusal = UriImpl::RefusalOf(link)) return answered({.status = std::move(*refusal)});

    // The newer link says where the player wants to be now; the older one counts as taken, as its sender was told.
    if (auto replaced = std::exchange(Held(), std::nullopt)) replaced->answered({.taken = true});
    Held() = HeldLink{.link = std::move(link), .answered = std::move(answered), .number = ++LastNumber()};
    TryNextFrame(Held()->number);
}

void ServeLinks(Engine::LinkSocket& links, const Engine::Action& bringForward) {
    while (auto handed = links.Receive()) {
        bringForward();
        if (handed->link.empty())
            handed->reply({.taken = true});
        else
            Hand(std::move(handed->link), handed->reply);
    }
}

std::string RefusalLine(const std::string& status) {
    return "the game refused the link: " + status;
}

std::string ClosedFirstLine() {
    return "the link was not followed, because the game closed first";
}

}  // namespace Program
