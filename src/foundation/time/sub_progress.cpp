/*
 * Maps the fraction of each loading step onto one continuous progress value. `SetDestination`
 * opens a range and `SetSubProgress` moves within it. The time limit is applied only on reading,
 * so the stored progress can run ahead of the shown one.
 */
#include "foundation/time/sub_progress.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Ext {

SubProgress::SubProgress(std::shared_ptr<ILimitTimer> limit)
    : limit_(std::move(limit)), limitStartTime_(limit_ ? limit_->CurrentTime() : 0) {}

float SubProgress::Progress() const {
    return limit_ ? std::min(progress_, LimitProgress()) : progress_;
}

float SubProgress::LimitProgress() const {
    if (!limit_ || limit_->ManualTime() == 0) return 1;
    return (limit_->CurrentTime() - limitStartTime_) / limit_->ManualTime();
}

SubProgress& SubProgress::SetDestination(float end) {
    // The old end becomes the new beginning even if the step never reported 1, so ranges join
    // without a gap.
    progress_ = progressBegin_ = progressEnd_;
    progressEnd_ = end;
    return *this;
}

SubProgress& SubProgress::SetSubProgress(float t) {
    // begin + (end - begin) can miss the end by a rounding, and callers wait for the end exactly.
    const float reached = t >= 1 ? progressEnd_ : progressBegin_ + std::max(t, 0.0f) * SubDelta();
    if (reached > progress_) progress_ = reached;
    return *this;
}

void SubProgress::Clear() {
    progress_ = progressBegin_ = progressEnd_ = 0;
}

std::string SubProgress::ToString() const {
    return Engine::Format("{{progress:{0}, progressBegin:{1}, progressEnd:{2}}}", progress_, progressBegin_,
                          progressEnd_);
}

float SubProgress::ShareOfRange(float progress) const {
    // An empty range gives 0 instead of a division by zero. The result can pass 1: in a range of
    // 0.2 to 0.6, a limit progress of 1 gives 2.
    return SubDelta() == 0 || progress < progressBegin_ ? 0 : (progress - progressBegin_) / SubDelta();
}

}  // namespace Ext
