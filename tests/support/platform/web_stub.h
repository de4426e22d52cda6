#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Testing {

/// An HTTP server on a free loopback port, for tests of transfers. It calls itself "Stub" in its Server header.
///
///     /text/ANY     200 with the body "ANY"
///     /status/N     that status, with the body "refused"
///     /flaky        500 twice, then 200 with "at last"
///     /truncated    promises 1000 bytes and hangs up after 4
///     /stall        sends 4 of 1000 bytes and then nothing
///     /moved        redirects to /text/target
///     POST /echo    "content type|X-Token header|body"
class WebStub {
public:
    /// With `tls` it presents a self-signed certificate.
    explicit WebStub(bool tls = false);
    ~WebStub();

    std::string Address(const std::string& path) const;
    int RequestCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Polls for up to 20 real seconds, for work that other threads do. False when the condition never held.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Testing
