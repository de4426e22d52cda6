#pragma once

#include "screens/labels/composer_info.h"
#include "screens/ranking/ranking_list_view.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Ranking {

/// The full ranking of a piece or of a tour pack, a page at a time.
class RankingView : public BaseView {
public:
    enum class State { Music, Total };
    enum class Event {
        TopRank,
        MyRank,
        RequestPage,  ///< With an int: -1 for the previous page, +1 for the next, whether or not there is one.
    };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableState;  ///< By State.
    Ref<Common::ComposerInfo> composerInfo;
    Ref<Engine::Text> totalRankText;
    Ref<Common::DifficultLabel> difficultLabel;
    Ref<Engine::Text> rankHeader, playerHeader, scoreHeader, accuracyHeader;
    Ref<RankingListView> listView;
    bool keepVelocity = false;  ///< The list moves on after a load as it did before.
    Ref<Common::CommonButton> topRankButton, myRankButton;

    const Ref<RankingListView>& ListView() const { return listView; }
    const Ref<Common::ComposerInfo>& ComposerInfo() const { return composerInfo; }

    void SetState(State state);
    void SetSongInfo(const Common::DifficultLabel::Data& data, std::string_view composerName, std::string_view title);
    void SetTotalRankInfo(std::string_view text, Common::DifficultLabel::DiffType type);

    void SetRankHeader(std::string_view text) { Elements::SetText(rankHeader, text); }
    void SetPlayerHeader(std::string_view text) { Elements::SetText(playerHeader, text); }
    void SetScoreHeader(std::string_view text) { Elements::SetText(scoreHeader, text); }
    void SetAccuracyHeader(std::string_view text) { Elements::SetText(accuracyHeader, text); }
    void SetTopRankText(std::string_view text) { topRankButton->SetText(text); }
    void SetMyRankText(std::string_view text) { myRankButton->SetText(text); }

    Shared<RankingViewDatas> ViewDatasReference() const;
    void ResetViewDatas(Shared<RankingViewDatas> rows);

    /// While it is off no page is requested, and the list stays where it was pulled to.
    bool AvailableRequest() const { return availableRequest_; }
    void SetAvailableRequest(bool available);

    /// Brings the row to the top of the list.
    void SetFocus(int index, bool anim);
    void StopJumpScrolling() { listView->StopJumpScrolling(); }

    /// Shows the top-rank button once the list has left its top.
    void UpdateView();

protected:
    void WhenCreated() override;

private:
    void DoRequestPage();

    bool availableRequest_ = true;
    Engine::Vec2 originVelocity_{};
};

}  // namespace Program::View::Content::Ranking
