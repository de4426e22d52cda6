#pragma once

namespace Program {

/// "Content/PostboxPopup".
void RegisterPostboxPopup();

}  // namespace Program
