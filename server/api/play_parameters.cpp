#include "server/api/play_parameters.h"

namespace Server {
namespace {

/// Far beyond any chart or ranking, and small enough that sums cannot overflow.
constexpr int MAX_COUNT = 1'000'000;

constexpr int MAX_SPEED = 5;
constexpr int LAST_FADE = 3;

}  // namespace

Aids ReadAids(const Call& call, size_t index) {
    return {call.Ids(index), call.Ids(index + 1)};
}

Performance ReadPerformance(const Call& call) {
    const auto count = [&](size_t index) { return call.Int(index, 0, MAX_COUNT); };
    return {
        .judgements = {count(1), count(2), count(3), count(4), count(5)},
        .maxCombo = count(6),
        .speed = call.Int(7, 1, MAX_SPEED),
        .fade = call.Int(8, 0, LAST_FADE),
    };
}

int ReadFirstIndex(const Call& call, size_t index) {
    return call.Int(index, 0, MAX_COUNT);
}

}  // namespace Server
