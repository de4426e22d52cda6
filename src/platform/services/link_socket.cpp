#include "platform/services/link_socket.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/engine/storage/folders.h"

namespace Engine {
namespace {

constexpr const char* socketName = "links.socket";
constexpr size_t longestLink = 16384;

/// A socket's path holds about a hundred bytes, which a deep data folder would pass; this one is always short.
struct SocketAddress : sockaddr_un {
    explicit SocketAddress(int folder) : sockaddr_un{.sun_family = AF_UNIX} {
        std::snprintf(sun_path, sizeof sun_path, "/proc/self/fd/%d/%s", folder, socketName);
    }

    const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(this); }
};

}  // namespace

LinkSocket::LinkSocket()
    : folder_(open(Folders::State().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      socket_(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}

LinkSocket::~LinkSocket() {
    close(socket_);
    close(folder_);
}

std::unique_ptr<LinkSocket> LinkSocket::Listen() {
    std::unique_ptr<LinkSocket> self(new LinkSocket);

    // The lock ends with its process, however that ends; whoever holds it may clear the last run's socket away.
    if (flock(self->folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return nullptr;
    unlinkat(self->folder_, socketName, 0);

    const SocketAddress address(self->folder_);
    if (bind(self->socket_, address.Generic(), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen for links in " + Folders::State());
    return self;
}

bool LinkSocket::Send(std::string_view link) {
    const LinkSocket sender;
    const SocketAddress address(sender.folder_);
    return link.size() <= longestLink &&
           sendto(sender.socket_, link.data(), link.size(), 0, address.Generic(), sizeof address) >= 0;
}

std::optional<std::string> LinkSocket::Receive() {
    char link[longestLink];
    const ssize_t size = recv(socket_, link, sizeof link, 0);
    if (size <= 0) return std::nullopt;
    return std::string(link, size);
}

}  // namespace Engine
