#pragma once

namespace Program::View::Common {

/// The page that a scroll position is nearest to, halves to even; 0 for pages without length.
int NearestPage(float position, float pageLength);

/// Where a drag that began on page `from` ends. `step` is the DragSnap's verdict: a swipe turns at least one page,
/// and anything less goes back.
int PageAfterDrag(int from, int nearest, int step);

}  // namespace Program::View::Common
