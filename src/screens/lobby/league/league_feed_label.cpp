/*
 * Shows one feed entry as a message, a new mark and an icon of one of two kinds. SetLabel hands
 * the icon's data to LeagueFeedIcon, which switches the visible parts and then fills them. The
 * entry's timer is not applied here; callers reach the timer label through Timer.
 */
#include "screens/lobby/league/league_feed_label.h"

#include "platform/engine/graphics/image.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

void LeagueFeedIcon::SetIcon(const Data& data) {
    switch (data.feedType) {
        case FeedType::Notice: return SetToNoticeIcon();
        case FeedType::ActiveLog: return SetToActiveLogIcon(data);
    }
}

void LeagueFeedIcon::SetToNoticeIcon() {
    ShowType(FeedType::Notice);
    noticeIcon->SetSprite(NoticeIcon());
}

void LeagueFeedIcon::SetToActiveLogIcon(const Data& data) {
    ShowType(FeedType::ActiveLog);
    activeLogIcon->SetSprite(data.composerImage);
    SetTopRankIcon(data.rank);
}

Shared<Engine::Sprite> LeagueFeedIcon::NoticeIcon() const {
    return cachedIconSprites->SpriteAt(0);
}

// Sets all three parts on each call, so an icon used again for the other type keeps nothing of the
// old one visible.
void LeagueFeedIcon::ShowType(FeedType type) {
    noticeIconStatus->SetVisible(type == FeedType::Notice);
    activeLogIconStatus->SetVisible(type == FeedType::ActiveLog);
    topRankIcon->SetVisible(type == FeedType::ActiveLog);
}

void LeagueFeedLabel::SetLabel(const Shared<LeagueFeedViewData>& viewData) {
    // Null becomes a default entry: a notice with no message that is not new, so its button is
    // disabled.
    const LeagueFeedViewData entry = viewData ? *viewData : LeagueFeedViewData();
    SetMessage(entry.message);
    SetIsNew(entry.isNew);
    SetFeedIcon(entry.feedIconData);
}

void LeagueFeedLabel::SetIsNew(bool isNew) {
    button->SetInteractable(isNew);
    isNewStatus->SetVisible(isNew);
}

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
