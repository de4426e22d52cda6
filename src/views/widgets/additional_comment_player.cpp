/*
 * Plays a list of comments against two clocks: one spaces the pop-ups, the other drives the
 * progress of the running total. Setup stores the list, works out the end value and turns the
 * owner's buttons off; Play then starts both clocks, and LateEachFrame advances them. The shown
 * total jumps by a quantity with each comment, while the progress listener gets an evenly
 * interpolated value. Both the natural end and Stop turn the buttons on again.
 */
#include "views/widgets/additional_comment_player.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/format.h"
#include "views/widgets/additional_comment.h"

namespace Program::View::Common {

namespace Numbers = Ext::String::StringExtension;

namespace {

constexpr float HEAD_START_SECONDS = 0.01f;

/// A missing comment, or a quantity too large for a total, adds nothing.
int Plus(int total, const Shared<AdditionalCommentPlayer::CommentData>& comment) {
    constexpr int64_t LARGEST = std::numeric_limits<int>::max();

    // The quantity is unsigned and can exceed the range of int, which the cast below could not
    // hold.
    if (!comment || comment->quantity > LARGEST) return total;
    // The sum is made in 64 bits and then capped: 2147483000 + 1000 gives 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::min(int64_t{total} + comment->quantity, LARGEST));
}

}  // namespace

std::string AdditionalCommentPlayer::CommentData::GetCommentText() const {
    const std::string number =
        useCommaSeparate ? Numbers::ToCommaSeparatedStringUI(quantity) : std::to_string(quantity);

    std::vector<Engine::FormatArgument> arguments(extraTexts.begin(), extraTexts.end());
    // The quantity comes last, so after two extra texts it is argument {2}.
    arguments.emplace_back(number);
    return Engine::FormatList(format, arguments);
}

void AdditionalCommentPlayer::Setup(Comments viewDatas, float intervalDuration, int startValue, std::string format,
                                    std::optional<int> endValue) {
    viewDatas_ = std::move(viewDatas);
    intervalDuration_ = intervalDuration;
    startQuantity_ = startValue;
    format_ = std::move(format);
    play_ = false;

    // This test reads the list, so it has to follow the assignment above. With nothing to play,
    // the buttons are enabled at once, as no end will come to do it.
    use_ = HasSomethingToPlay();
    buttonEnableListener(!use_);
    if (pool) pool->SetVisible(use_);
    if (!use_) return;

    // A start of 100 with quantities 20 and 30 ends at 150, unless the caller gives an end value.
    endQuantity_ = endValue.value_or(std::accumulate(viewDatas_.begin(), viewDatas_.end(), startValue, Plus));
    totalAnimTime_ = intervalDuration * static_cast<float>(viewDatas_.size());
}

void AdditionalCommentPlayer::Play() {
    if (!HasSomethingToPlay()) return;

    play_ = true;
    index_ = 0;
    timeForInterval_ = progress_ = 0;
    // The total's clock starts slightly ahead: three comments at 0.5 s finish after 1.49 s of
    // frame time, not 1.5 s.
    timeForTotalAnim_ = HEAD_START_SECONDS;
    currentQuantity_ = startQuantity_;

    pool->HideAll();
    ShowNext();
}

void AdditionalCommentPlayer::Stop() {
    if (!HasSomethingToPlay()) return;

    for (const Ref<Engine::ClipPlayer>& anim : anims) FinishClip(anim);

    // The fields take their final values before the two calls below, which read them. Comments not
    // yet shown are skipped, not popped up.
    play_ = false;
    timeForTotalAnim_ = totalAnimTime_;
    progress_ = 1;
    currentQuantity_ = endQuantity_;

    ShowCurrentQuantity();
    OnProgressValue();
    buttonEnableListener(true);
    if (pool) pool->HideAll();
}

float AdditionalCommentPlayer::GetProgressingValue() const {
    // From 100 to 150, a progress of 0.5 gives 125.
    return Engine::Lerp(static_cast<float>(startQuantity_), static_cast<float>(endQuantity_), progress_);
}

void AdditionalCommentPlayer::LateEachFrame() {
    if (!play_ || !use_) return;

    const float delta = Engine::Time::Delta();
    if (HasNext()) {
        timeForInterval_ += delta;
        if (intervalDuration_ <= timeForInterval_) {
            // The overshoot is dropped and one frame shows at most one comment here: with a 0.5 s
            // interval, a frame of 1.2 s still brings one.
            timeForInterval_ = 0;
            ShowNext();
        }
    }

    timeForTotalAnim_ += delta;
    // A total time of 0 counts as finished, which avoids the division and ends the run on this
    // frame.
    progress_ = totalAnimTime_ > 0 ? timeForTotalAnim_ / totalAnimTime_ : 1;
    OnProgressValue();
    if (timeForTotalAnim_ < totalAnimTime_) return;

    // Long frames make the comments lag behind the count; the total that stays on screen must include them all.
    for (int left = static_cast<int>(viewDatas_.size()) - index_; play_ && left > 0; --left) ShowNext();

    timeForTotalAnim_ = totalAnimTime_;
    play_ = false;
    buttonEnableListener(true);
}

void AdditionalCommentPlayer::ShowCurrentQuantity() {
    if (onShow) onShow(Engine::Format(format_, Numbers::ToCommaSeparatedStringI(currentQuantity_)));
}

void AdditionalCommentPlayer::OnProgressValue() {
    onProgressValueListener(GetProgressingValue());
}

bool AdditionalCommentPlayer::HasSomethingToPlay() const {
    return !viewDatas_.empty() && pool && pool->Count() > 0;
}

void AdditionalCommentPlayer::ShowNext() {
    if (!HasNext()) return;

    // Holds its own reference, so the comment stays alive even if a listener below calls Setup and
    // replaces the list.
    const Shared<CommentData> data = viewDatas_[index_];
    currentQuantity_ = Plus(currentQuantity_, data);
    ShowCurrentQuantity();
    onExtraListener(index_);

    const auto entry = pool->ShowCache(pool->NextIndexForce()).As<Content::Reward::AdditionalCommentCache>();
    if (!entry) return;

    ++index_;
    Content::Reward::AdditionalComment& comment = *entry->View();
    // A missing comment still takes its turn, as a blank line.
    comment.SetHead(data ? data->head : "");
    comment.SetText(data ? data->GetCommentText() : "");
    comment.UpdateAlignment();
    comment.Play();
}

}  // namespace Program::View::Common
