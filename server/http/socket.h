/*
 * Owns one descriptor, with -1 for none. A move leaves -1 behind, so that a descriptor is closed
 * once, by its last owner.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace Server {

/// A file descriptor that is closed with its owner.
class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.descriptor_, -1));
        return *this;
    }
    ~Socket() { Reset(); }

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

    // Must not be given the descriptor already held, which it would close and then keep.
    void Reset(int descriptor = -1) {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = descriptor;
    }

private:
    int descriptor_ = -1;
};

}  // namespace Server
