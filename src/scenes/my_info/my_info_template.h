#pragma once

namespace Program {

/// "Content/MyInfoPopup".
void RegisterMyInfoPopup();

}  // namespace Program
