#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Reward {
class AdditionalCommentPool;
}

namespace Program::View::Common {

/// Pops up the lines of a reward one after another while their total counts up. The first shows at once, and the
/// count ends one interval after the last.
class AdditionalCommentPlayer : public ManagedUIComponent {
public:
    struct CommentData {
        bool useCommaSeparate = true;
        std::string format = {};  ///< Its placeholders take the extra texts and then the quantity.
        std::string head = {};
        std::vector<std::string> extraTexts = {};
        uint32_t quantity = 0;

        std::string GetCommentText() const;
    };

    using Comments = std::vector<Shared<CommentData>>;

    // Set by the scene.
    Ref<Content::Reward::AdditionalCommentPool> pool;
    std::vector<Ref<Engine::ClipPlayer>> anims;  ///< Stop brings them to their end.

    // Set by the owner, before Setup.
    Delegate<void(const std::string& total)> onShow;
    Delegate<void(int commentIndex)> onExtraListener;
    Delegate<void(bool enabled)> buttonEnableListener;  ///< Whether the owner's buttons may be used.
    Delegate<void(float total)> onProgressValueListener;

    /// `format` has one placeholder, for the total. Without `endValue` the count ends at the start plus the quantities.
    void Setup(Comments viewDatas, float intervalDuration, int startValue, std::string format,
               std::optional<int> endValue = {});

    // Both do nothing without comments or a pool to show them in.
    void Play();
    /// Skips to the end.
    void Stop();

    bool IsPlaying() const { return play_; }
    float Progress() const { return Engine::Clamp01(progress_); }
    /// The total as it runs evenly from the start to the end.
    float GetProgressingValue() const;

protected:
    void LateEachFrame() override;

    virtual void ShowCurrentQuantity();
    virtual void OnProgressValue();

private:
    bool HasSomethingToPlay() const;
    bool HasNext() const { return index_ < std::ssize(viewDatas_); }
    void ShowNext();

    Comments viewDatas_;
    std::string format_;
    bool use_ = false;
    bool play_ = false;
    int index_ = 0;  ///< Of the next comment.
    float intervalDuration_ = 0, timeForInterval_ = 0;
    float totalAnimTime_ = 0, timeForTotalAnim_ = 0;
    float progress_ = 0;
    int startQuantity_ = 0, currentQuantity_ = 0, endQuantity_ = 0;
};

}  // namespace Program::View::Common
