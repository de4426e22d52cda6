#include "platform/services/link_socket.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/engine/storage/folders.h"

namespace Engine {
namespace {

constexpr const char* socketName = "links.socket";
constexpr size_t longestAnswer = 1024;

/// A socket's path holds about a hundred bytes, which a deep data folder would pass; this one is always short.
struct SocketAddress : sockaddr_un {
    explicit SocketAddress(int folder) : sockaddr_un{.sun_family = AF_UNIX} {
        std::snprintf(sun_path, sizeof sun_path, "/proc/self/fd/%d/%s", folder, socketName);
    }

    const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(this); }
};

/// A descriptor that closes with its holder.
struct Descriptor {
    explicit Descriptor(int descriptor) : value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) close(value);
    }

    int value;
};

/// The control part of a message that carries one descriptor.
union OneDescriptor {
    cmsghdr header;
    std::array<char, CMSG_SPACE(sizeof(int))> space;
};

/// The way back to a sender: its end of a pair of sockets, which came with the link. The answer is one message, a
/// "1" when the link was taken or a "0" and the reason when it was not.
DeepLinks::Reply ReplyThrough(int descriptor) {
    const auto way = std::make_shared<Descriptor>(descriptor);
    return [way](const DeepLinks::Answer& answer) {
        if (way->value < 0) return;
        const std::string message = (answer.taken ? "1" : "0") + answer.status.substr(0, longestAnswer - 1);
        // A sender that has stopped listening must not hold up the game.
        send(way->value, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        close(std::exchange(way->value, -1));
    };
}

std::optional<DeepLinks::Answer> AwaitAnswer(int descriptor, std::chrono::milliseconds patience) {
    pollfd waiting{.fd = descriptor, .events = POLLIN};
    if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;

    char message[longestAnswer];
    const ssize_t size = recv(descriptor, message, sizeof message, MSG_DONTWAIT);
    if (size <= 0) return std::nullopt;
    return DeepLinks::Answer{.taken = message[0] == '1', .status = std::string(message + 1, size - 1)};
}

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

std::optional<DeepLinks::Answer> LinkSocket::Send(std::string_view link, std::chrono::milliseconds patience) {
    if (link.size() > DeepLinks::LONGEST_LINK) throw std::length_error("a link holds at most 16 KiB");

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return std::nullopt;
    const Descriptor mine(pair[0]);
    Descriptor theirs(pair[1]);

    iovec text{.iov_base = const_cast<char*>(link.data()), .iov_len = link.size()};
    OneDescriptor control{};
    const LinkSocket sender;
    SocketAddress address(sender.folder_);
    msghdr message{.msg_name = &address,
                   .msg_namelen = sizeof address,
                   .msg_iov = &text,
                   .msg_iovlen = 1,
                   .msg_control = control.space.data(),
                   .msg_controllen = sizeof control.space};
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    *header = {.cmsg_len = CMSG_LEN(sizeof(int)), .cmsg_level = SOL_SOCKET, .cmsg_type = SCM_RIGHTS};
    std::memcpy(CMSG_DATA(header), &theirs.value, sizeof(int));

    if (sendmsg(sender.socket_, &message, 0) < 0) return std::nullopt;
    // Only the game holds the other end now, so its going away ends the wait at once.
    close(std::exchange(theirs.value, -1));
    return AwaitAnswer(mine.value, patience);
}

std::optional<LinkSocket::Handed> LinkSocket::Receive() {
    // One byte more than the longest link tells a longer one, which the kernel cuts short.
    std::vector<char>& link = buffer_;
    link.resize(DeepLinks::LONGEST_LINK + 1);
    for (;;) {
        iovec text{.iov_base = link.data(), .iov_len = link.size()};
        OneDescriptor control{};
        msghdr message{.msg_iov = &text,
                       .msg_iovlen = 1,
                       .msg_control = control.space.data(),
                       .msg_controllen = sizeof control.space};
        const ssize_t size = recvmsg(socket_, &message, MSG_CMSG_CLOEXEC);
        if (size < 0) return std::nullopt;

        int way = -1;
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
                header->cmsg_len == CMSG_LEN(sizeof(int)))
                std::memcpy(&way, CMSG_DATA(header), sizeof(int));
        }
        const DeepLinks::Reply reply = way >= 0 ? ReplyThrough(way) : DeepLinks::Reply();
        if ((message.msg_flags & MSG_TRUNC) || static_cast<size_t>(size) > DeepLinks::LONGEST_LINK) {
            reply({.status = DeepLinks::TOO_LONG});
            continue;
        }
        return Handed{std::string(link.data(), static_cast<size_t>(size)), reply};
    }
}

}  // namespace Engine
