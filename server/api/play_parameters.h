#pragma once

#include "server/api/call.h"
#include "server/game/session.h"

namespace Server {

/// The two lists that end every mode's `start`, the first at `index`.
Aids ReadAids(const Call& call, size_t index);

/// The eight numbers that follow the session's id in every mode's `complete`.
Performance ReadPerformance(const Call& call);

/// The position at which a page of a ranking begins.
int ReadFirstIndex(const Call& call, size_t index);

}  // namespace Server
