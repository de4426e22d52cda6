#pragma once

#include <vector>

#include "screens/labels/play_category.h"
#include "screens/ranking/ranking_view_data.h"
#include "views/base/base_view.h"

namespace Program::View::Content::PlayDetailPage {

/// The first rows of the pack's or the piece's ranking, and the button that leads to all of it.
class SimpleRankingInfo : public BaseView {
public:
    enum class Event { Tour, Song };

    // Set by the scene.
    Ref<Common::CommonButton> button;  ///< Its text is the panel's title.
    Ref<Engine::Text> detailText;
    Ref<Common::PlayCategoryButton> tourButton, songButton;
    std::vector<Ref<Ranking::RankingLabel>> rankingLabels;

    void SetTitle(std::string_view text) { button->SetText(text); }
    void SetDetailText(std::string_view text) { Elements::SetText(detailText, text); }
    void SetTourButtonText(std::string_view text) { tourButton->SetText(text); }
    void SetSongButtonText(std::string_view text) { songButton->SetText(text); }
    const Ref<Common::CommonButton>& DetailButton() const { return button; }

    void SelectTour() { Select(*tourButton, *songButton); }
    void SelectSong() { Select(*songButton, *tourButton); }

    int GetRankingLabelCount() const { return static_cast<int>(rankingLabels.size()); }
    /// Null changes nothing.
    void SetRankingLabels(const Shared<Ranking::RankingViewDatas>& viewDatas);
    /// Shown only for a row with a score.
    void SetRankingLabel(int index, const Shared<Ranking::RankingViewData>& viewData);

protected:
    void WhenCreated() override;

private:
    static void Select(Common::PlayCategoryButton& chosen, Common::PlayCategoryButton& other);
};

}  // namespace Program::View::Content::PlayDetailPage
