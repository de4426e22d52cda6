#pragma once

namespace Program {

/// The page before a play, which the tour, the collection and the league share.
void RegisterDetailPagePopup();

}  // namespace Program
