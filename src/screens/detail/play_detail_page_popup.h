#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/detail/play_detail_page_view.h"
#include "screens/piano/piano_view_data.h"
#include "screens/tour/tour_page_view_data.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// Holds the play's detail page, and hands it its texts and data.
class PlayDetailPagePopup : public Popup {
public:
    using PageView = Program::View::Content::PlayDetailPage::PlayDetailPageView;

    static constexpr const char* NAME = "Content/PlayDetailPagePopup";

    enum class Situation { Tour, Collection, League };

    /// What is about to be played.
    struct Subject {
        std::string composerName = {}, title = {};
        std::optional<Common::DifficultLabel::Data> difficult = {};
    };

    struct Params : Popup::Params {
        // Read when the popup is built.
        std::string rankingDetailText, tourButtonText, songButtonText;
        std::string speedTitle, fadeTitle, pianoTitle, itemTitle;
        std::vector<std::string> speedTexts, fadeTexts;

        // Read at every refresh.
        Situation situation = Situation::Tour;
        Subject subject;
        std::string rankingTitle;
        int speed = 0, noteVisibleOption = 0;  ///< Indexes into their texts.
        Shared<Program::View::Content::PianoInventory::PianoViewData> pianoViewData;
        Shared<Program::View::Content::TourPlay::TourPlayUnit::TourPageViewData> tourPageViewData;  ///< Not shown.
        Shared<Program::View::Content::Ranking::RankingViewDatas> rankingListViewDatas;
        Shared<Program::View::Content::PlayDetailPage::DailyQuestInfo::Data> dailyQuestInfoData;
        PageView::Items gameItemViewData;
        PageView::TicketType ticketType = PageView::TicketType::MusicPoint;
    };

    // Set by the scene.
    Ref<PageView> view;

    const Ref<PageView>& View() const { return view; }
    /// Leaves the parameters as they are.
    void SetTicketType(PageView::TicketType ticketType);
    void RefreshTicketIcon() { SetTicketType(GetParam<Params>()->ticketType); }

protected:
    void OnBuild() override;
    void OnRefresh() override;

private:
    void ShowSubject(const Subject& subject);
};

}  // namespace Program::View::Pop::Content
