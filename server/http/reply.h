#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "server/http/message.h"

namespace Server {

/// What goes on the wire for the answer: its status line, headers and body. Every answer closes its connection, and
/// a cut short answer announces its whole body and holds only half of it. A HEAD request gets the headers alone.
std::string FormatReply(const HttpResponse& response, bool headOnly = false);

/// Writes all of `bytes` to a socket that does not block, waiting while it is full. Gives false once the peer has gone
/// or has taken nothing for `stallLimit`.
bool SendAll(int socket, std::string_view bytes, std::chrono::milliseconds stallLimit);

/// Whether the peer has closed its end of the connection, or it has broken: the game's client keeps its end open until
/// it has its answer, so a peer that has closed it waits for none.
bool PeerHasLeft(int socket);

}  // namespace Server
