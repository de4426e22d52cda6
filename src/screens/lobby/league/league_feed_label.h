#pragma once

#include <string>

#include "screens/ranking/league/top_rank_icon.h"
#include "views/lists/view_datas.h"
#include "views/widgets/common_button.h"
#include "views/widgets/formatting_timer_label.h"

namespace Ext::Quelt3D::UI {
class SpritesComponent;
}

namespace Program::View::Content::Lobby::LeaguePageUnit {

/// The sign of a notice, or a member's best composer with their place.
class LeagueFeedIcon : public Common::ManagedUIComponent {
public:
    enum class FeedType { Notice, ActiveLog };

    struct Data {
        FeedType feedType = FeedType::Notice;
        Shared<Engine::Sprite> composerImage = {};
        int64_t rank = 0;
    };

    // Set by the scene.
    Ref<SharedStatus> activeLogIconStatus, noticeIconStatus;
    Ref<Engine::Image> activeLogIcon, noticeIcon;
    Ref<Ext::Quelt3D::UI::SpritesComponent> cachedIconSprites;  ///< Its first sprite is the notice's.
    Ref<Ranking::League::TopRankIcon> topRankIcon;

    void SetIcon(const Data& data);
    void SetToNoticeIcon();
    void SetToActiveLogIcon(const Data& data);
    void SetTopRankIcon(int64_t rank) { topRankIcon->SetRank(rank); }
    Shared<Engine::Sprite> NoticeIcon() const;

private:
    void ShowType(FeedType type);
};

struct LeagueFeedViewData {
    LeagueFeedIcon::Data feedIconData;
    std::string message;
    Shared<Ext::Timer> timer;  ///< Started when the entry was made.
    bool isNew = false;
};

using LeagueFeedViewDatas = Common::ViewDatas<LeagueFeedViewData>;

/// One entry of the league's feed. Only a new one can be tapped.
class LeagueFeedLabel : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<LeagueFeedIcon> feedIcon;
    Ref<Engine::Text> messageText;
    Ref<Common::FormattingTimerLabel> timer;
    Ref<SharedStatus> isNewStatus;
    Ref<Common::CommonButton> button;

    /// Null shows an empty notice.
    void SetLabel(const Shared<LeagueFeedViewData>& viewData);
    void SetMessage(std::string_view text) { Elements::SetText(messageText, text); }
    void SetFeedIcon(const LeagueFeedIcon::Data& data) { feedIcon->SetIcon(data); }

    bool IsNew() const { return isNewStatus->IsVisibled(); }
    void SetIsNew(bool isNew);

    Common::FormattingTimerLabel& Timer() const { return *timer; }
    void BindClickListener(Action callback) { button->BindClickListener(std::move(callback)); }
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
