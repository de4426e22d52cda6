/*
 * Gathers the parts of the detail page behind one set of setters, and reports the player's input
 * as events. Data comes in through UpdatePage or UpdateLeaguePage, and texts through the small
 * setters, which pass them on to the parts. The selected indexes and checked states are kept by
 * those parts, not by this class. The scene must assign the parts before WhenCreated, which binds
 * listeners on several of them.
 */
#pragma once

#include "screens/detail/daily_quest_info.h"
#include "screens/detail/game_item_button.h"
#include "screens/detail/option_selecter.h"
#include "screens/detail/simple_ranking_info.h"
#include "screens/labels/composer_info.h"
#include "screens/piano/piano_option_thumbler.h"

namespace Program::View::Content::PlayDetailPage {

/// The page between the choice of a piece and its play.
class PlayDetailPageView : public BaseView {
public:
    /// Speed and Fade carry the new index, and Item the button's.
    enum class Event { Speed, Fade, Piano, Item, Ranking, SelectUser };
    /// Also the index of the balloons' looks.
    enum class TicketType { MusicPoint, Gold, Jewel, UnlimitMusicPoint };

    using Items = Shared<GameItemViewData>;

    // Set by the scene.
    Ref<SimpleRankingInfo> rankingInfo;
    // The popup shows this for a league, and rankingInfo otherwise.
    Ref<DailyQuestInfo> dailyQuestInfo;
    Ref<Engine::Text> speedTitle, fadeTitle;
    Ref<OptionSelecter> speed, fade;
    Ref<Engine::Text> pianoTitle;              ///< Optional.
    Ref<Engine::Image> pianoBack, pianoTrack;  ///< Optional.
    Ref<Common::PianoObject> pianoObject;
    Ref<PianoInventory::PianoOptionThumbler> optionThumbler;
    Ref<Engine::Button> pianoButton;
    Ref<GameItemHolder> items;
    // SetTicketType hands the whole list one index.
    std::vector<Ref<Common::IndexableComponent>> mpBallons;
    Ref<Common::ComposerInfo> subject;  ///< What is about to be played.

    /// Without rows it only hides the ranking.
    void UpdatePage(const Shared<Ranking::RankingViewDatas>& viewDatas, const Items& gameItemViewData, int speedIndex,
                    int noteVisibleOption);
    // Unlike UpdatePage, this has no early exit: the items and options are updated after the quest
    // data.
    void UpdateLeaguePage(const Shared<DailyQuestInfo::Data>& data, const Items& gameItemViewData, int speedIndex,
                          int noteVisibleOption);
    // The common end of both updates, which pass true for both flags. Its two indexes point into
    // the lists given to SetSpeedTexts and SetFadeTexts.
    void UpdateCommonData(const Items& gameItemViewData, int speedIndex, int noteVisibleOption, bool isSelectableSpeed,
                          bool isSelectableFade);
    /// Null changes nothing.
    void SetThumb(const Shared<PianoInventory::PianoViewData>& viewData);
    void SetTicketType(TicketType ticketType);

    void SetAllItemUnchecked() { items->SetAllItemUnchecked(); }
    // Each gives whether the button is now checked.
    bool ToggleItemButton1() { return items->Item(0)->ToggleChecked(); }
    // Buttons count from zero, so the second one is Item(1), and its click arrives as Event::Item
    // with index 1.
    bool ToggleItemButton2() { return items->Item(1)->ToggleChecked(); }

    void SetSpeedTitle(std::string_view text) { Elements::SetText(speedTitle, text); }
    void SetFadeTitle(std::string_view text) { Elements::SetText(fadeTitle, text); }
    // The list is taken by value and moved on, so the popup's parameters, which are const there,
    // are copied and stay intact.
    void SetSpeedTexts(std::vector<std::string> texts) { speed->SetTexts(std::move(texts)); }
    void SetFadeTexts(std::vector<std::string> texts) { fade->SetTexts(std::move(texts)); }
    void SetSpeedIndex(int index) { speed->SetIndex(index); }
    void SetFadeIndex(int index) { fade->SetIndex(index); }
    bool IsSelectableSpeed() const { return speed->IsSeletable(); }
    void SetIsSelectableSpeed(bool selectable) { speed->SetIsSeletable(selectable); }
    bool IsSelectableFade() const { return fade->IsSeletable(); }
    void SetIsSelectableFade(bool selectable) { fade->SetIsSeletable(selectable); }

    std::string PianoTitle() const { return Elements::TextOf(pianoTitle); }
    void SetPianoTitle(std::string_view text) { Elements::SetText(pianoTitle, text); }
    void SetItemTitle(std::string_view text) { items->SetTitle(text); }
    Shared<Engine::Sprite> PianoBack() const;
    void SetPianoBack(Shared<Engine::Sprite> sprite);
    Shared<Engine::Sprite> PianoTrack() const;
    void SetPianoTrack(Shared<Engine::Sprite> sprite);

    // Forwards its argument unchanged with the event; WhenCreated does not bind it.
    void OnClickSelectUser(const Value& arg) { DoEvent(Event::SelectUser, arg); }

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::PlayDetailPage
