#pragma once

#include <span>

#include "screens/detail/daily_quest_labels.h"
#include "views/widgets/timer_label.h"

namespace Program::View::Content::PlayDetailPage {

/// The league's quests of the day, with the time that is left for them.
class DailyQuestInfo : public Common::ManagedUIComponent {
public:
    struct Data {
        std::string title, description;
        std::string timerFormat;
        Common::TimerLabel::Data timerData;
        std::vector<DailyQuestLabel::Data> marbleQuestDatas;
        DailyAllMarbleQuestLabel::Data allMarbleQuestData;  ///< Not shown.
        DailyAllComposerQuestLabel::Data allComposerQuestData;
    };

    // Set by the scene.
    Ref<Engine::Text> title, description;
    Ref<Common::TimerLabel> timerLabel;
    std::vector<Ref<DailyQuestLabel>> marbleQuestLabels;
    Ref<DailyAllComposerQuestLabel> allComposerQuestLabel;

    /// Null empties the title, the description, the timer, the first three marble labels and the composers' label.
    void SetInfo(const Shared<Data>& data);
    void SetTimer(std::string remainingTimeFormat, Common::TimerLabel::Data timerData);
    /// Labels beyond the marbles keep their content.
    void SetQuestLabels(std::span<const DailyQuestLabel::Data> marbles,
                        const DailyAllComposerQuestLabel::Data& allComposers);

    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    std::string Description() const { return Elements::TextOf(description); }
    void SetDescription(std::string_view text) { Elements::SetText(description, text); }
};

}  // namespace Program::View::Content::PlayDetailPage
