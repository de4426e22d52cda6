#pragma once

#include "screens/collection/music_list_view.h"
#include "screens/labels/composer_info.h"
#include "screens/labels/league_info_label.h"
#include "screens/league/league_view_data.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

// The collection's list and row, around a LeagueMusicButton.
using LeagueMusicListView = Collection::MusicListView;
using LeagueMusicCellView = Collection::MusicCellView;

/// What the card of one of the league's composers shows: their portrait and pieces, the tier, and the time left.
class LeagueMainLabel : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::ComposerInfo> composerInfo;
    Ref<LeagueMusicListView> musicListView;
    Ref<Common::LeagueInfoLabel> leagueInfoLabel;

    // Set by the owner.
    Delegate<void(int musicIndex)> onClickMusicListener, onClickSpeakerListener;
    Delegate<void(int composerIndex)> onClickComposerInfo;
    Ref<Engine::RectTransform> resizerElem;  ///< Where the pieces fade out.

    /// Shows the category `patternType`. The list glides to its focus only on the selected card at rest.
    void SetLabel(const Shared<LeagueComposerViewData>& viewData, int dataIndex, int patternType, bool isScrolling,
                  int selectedIndex, bool useAnim);
    void RefreshTimer(const LeagueComposerViewData& viewData);

protected:
    void WhenCreated() override;

private:
    int index_ = 0;
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
