/*
 * Builds periods whose unset ends lie at the calendar's limits, so the comparisons need no special
 * case for them. Times in milliseconds are first turned into calendar times, and both forms meet
 * in one `Set`. On the way in, the least calendar time stands for an unset end.
 */
#include "foundation/time/term.h"

#include "foundation/time/time_extension.h"
#include "platform/runtime/format.h"

namespace Ext {
namespace {

using Engine::DateTime;

// The same value marks an absent start and an absent end; `Set` turns it into the greatest time
// for the end.
DateTime EndOf(std::optional<int64_t> ms) {
    return ms ? TimeExtension::MsToDateTime(*ms) : DateTime::MinValue();
}

}  // namespace

Term::Term(DateTime startAt, DateTime endAt, int clientStartOffsetSeconds, int clientEndOffsetSeconds) {
    Set(startAt, endAt, clientStartOffsetSeconds, clientEndOffsetSeconds);
}

Term::Term(std::optional<int64_t> startAt, std::optional<int64_t> endAt, int clientStartOffsetSeconds,
           int clientEndOffsetSeconds) {
    Set(startAt, endAt, clientStartOffsetSeconds, clientEndOffsetSeconds);
}

void Term::Set(DateTime startAt, DateTime endAt, int clientStartOffsetSeconds, int clientEndOffsetSeconds) {
    // An unset end takes no offset: moved away from the limit, it would count as a bound in
    // `IsValid`.
    startAt_ = startAt.Ticks() == 0 ? DateTime::MinValue() : startAt.AddSeconds(clientStartOffsetSeconds);
    endAt_ = endAt.Ticks() == 0 ? DateTime::MaxValue() : endAt.AddSeconds(clientEndOffsetSeconds);
    clientStartOffsetSeconds_ = clientStartOffsetSeconds;
    clientEndOffsetSeconds_ = clientEndOffsetSeconds;
}

void Term::Set(std::optional<int64_t> startAt, std::optional<int64_t> endAt, int clientStartOffsetSeconds,
               int clientEndOffsetSeconds) {
    Set(EndOf(startAt), EndOf(endAt), clientStartOffsetSeconds, clientEndOffsetSeconds);
}

bool Term::IsValid() const {
    return startAt_ != DateTime::MinValue() || endAt_ != DateTime::MaxValue();
}

std::string Term::ToString() const {
    return Engine::Format("{{startAt:{0}, endAt:{1}}}", startAt_, endAt_);
}

Term ITimingExtension::ToTerm(const ITiming& timing, int clientStartOffsetSeconds, int clientEndOffsetSeconds) {
    return Term(timing.StartAt(), timing.EndAt(), clientStartOffsetSeconds, clientEndOffsetSeconds);
}

}  // namespace Ext
