#pragma once

namespace Program {

/// The system, network, notice, debug and terms popups.
void RegisterNoticePopups();

}  // namespace Program
