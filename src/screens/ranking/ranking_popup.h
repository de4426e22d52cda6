#pragma once

#include "screens/ranking/ranking_view.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// The page that holds the full ranking.
class RankingPopup : public Popup {
public:
    using RankingView = Program::View::Content::Ranking::RankingView;

    static constexpr const char* NAME = "Content/RankingPopup";

    struct Params : Popup::Params {
        RankingView::State state = RankingView::State::Music;
        Common::DifficultLabel::Data difficult;  ///< A total ranking shows only its type.
        std::string composerName, songTitle, totalRankText;
        std::string rankHeader, playerHeader, scoreHeader, accuracyHeader;
        std::string topRankText, myRankText;
        Shared<Program::View::Content::Ranking::RankingViewData> myViewData;  ///< Only kept for the owner.
        Shared<Program::View::Content::Ranking::RankingViewDatas> viewDatas;
    };

    // Set by the scene.
    Ref<RankingView> view;
    Ref<SharedStatus> loadingBlind;

    const Ref<RankingView>& View() const { return view; }
    void SetLoadingBlind(bool on) { loadingBlind->SetVisible(on); }

protected:
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
