#pragma once

#include "support/platform/driver.h"
#include "support/server/test_server.h"

namespace Testing {

/// Reports a perfect league play of each of the day's composers to the server, past the models. That takes the lead.
void ReportPerfectLeaguePlays(Driver& game, TestServer& server);

}  // namespace Testing
