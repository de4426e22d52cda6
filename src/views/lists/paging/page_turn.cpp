#include "views/lists/paging/page_turn.h"

#include <algorithm>

#include "platform/runtime/math.h"

namespace Program::View::Common {

int NearestPage(float position, float pageLength) {
    return pageLength > 0 ? Engine::RoundToInt(position / pageLength) : 0;
}

int PageAfterDrag(int from, int nearest, int step) {
    if (step == 0) return from;
    return step < 0 ? std::min(from - 1, nearest) : std::max(from + 1, nearest);
}

}  // namespace Program::View::Common
