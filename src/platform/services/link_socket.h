#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/deep_links.h"

namespace Engine {

/// The socket over which a second start of the program hands its link to the running game, or only asks it to come
/// forward, and hears its answer. It lies in the data folder's state folder, which only its owner can enter.
class LinkSocket {
public:
    /// A link that has arrived, and the way back to its sender.
    struct Handed {
        std::string link;        ///< Empty when the second start had none, and only asks the game to come forward.
        DeepLinks::Reply reply;  ///< Closes the way back once called, or once its last copy is gone.
    };

    /// Null when another game runs on this data folder. Throws on any other failure.
    static std::unique_ptr<LinkSocket> Listen();
    /// The running game's answer. None when no game took the link, or it gave no answer within `patience`. A link may
    /// be empty; one longer than DeepLinks::LONGEST_LINK throws.
    static std::optional<DeepLinks::Answer> Send(std::string_view link, std::chrono::milliseconds patience);

    LinkSocket(const LinkSocket&) = delete;
    LinkSocket& operator=(const LinkSocket&) = delete;
    ~LinkSocket();

    /// The next link that has arrived. Never waits. A link too long to have been sent is refused here, and skipped.
    std::optional<Handed> Receive();

private:
    LinkSocket();

    int folder_, socket_;
    std::vector<char> buffer_;
};

}  // namespace Engine
