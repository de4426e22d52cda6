#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/ref.h"
#include "views/base/vocabulary.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Postbox {

/// One message. The three enumerations number the scene's looks.
struct PostboxListViewData {
    enum class PostType { Notice, Gift };
    enum class State { Unread, Read };

    struct Attachment {
        enum class Type { None = -1, Piano, Song, MusicPoint, Gold, Jewel, Shield, EnergyBonus, Subscription };

        Type type = Type::None;
        std::string nameText = {};

        bool IsValid() const { return type != Type::None; }
    };

    PostType postType = PostType::Notice;
    State state = State::Unread;
    std::string subjectText = {};
    std::optional<Engine::DateTime> expiredAt = {};
    std::string contentText = {};
    std::optional<Attachment> attachment = {};

    bool IsGift() const { return postType == PostType::Gift; }
};

class PostboxListViewDatas : public Common::ViewDatas<PostboxListViewData> {
public:
    using ViewDatas::ViewDatas;

    /// The message that expires first; null when none does.
    const Record& MinRemainTimeViewData() const { return minViewData_; }
    void SetMinRemainTimeViewData(Record viewData) { minViewData_ = std::move(viewData); }

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    Record SelectedViewData() const { return Item(selectedIndex_); }

    // As of the last QueryGiftCount.
    int GiftCount() const { return giftCount_; }
    bool HasGift() const { return giftCount_ > 0; }

    void QueryGiftCount() {
        giftCount_ = static_cast<int>(std::count_if(begin(), end(), [](const Record& post) { return post->IsGift(); }));
    }

private:
    Record minViewData_;
    int selectedIndex_ = -1;
    int giftCount_ = 0;
};

/// Puts the time that is left until an expiry into words.
using RemainTimeFunction = Engine::Delegate<std::string(Engine::DateTime expiredAt)>;

/// Shows `label` exactly when the message expires, with the words of `describe` if there is one.
void ShowRemainTime(const Engine::Ref<Engine::Text>& label, const PostboxListViewData& post,
                    const RemainTimeFunction& describe);

}  // namespace Program::View::Content::Postbox
