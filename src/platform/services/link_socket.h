#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The socket over which a second start of the program hands its link to the running game. It lies in the data
/// folder's state folder, which only its owner can enter.
class LinkSocket {
public:
    /// Null when another game runs on this data folder. Throws on any other failure.
    static std::unique_ptr<LinkSocket> Listen();
    /// False when no game took the link.
    static bool Send(std::string_view link);

    LinkSocket(const LinkSocket&) = delete;
    LinkSocket& operator=(const LinkSocket&) = delete;
    ~LinkSocket();

    /// The next link that has arrived. Never waits.
    std::optional<std::string> Receive();

private:
    LinkSocket();

    int folder_, socket_;
};

}  // namespace Engine
