/*
 * Spreads one set of data over the panel's labels, with blank data taking its place when there is
 * none.
 */
#include "screens/detail/daily_quest_info.h"

namespace Program::View::Content::PlayDetailPage {

namespace {

/// The marble rows that an empty panel clears; rows past them keep what they showed.
constexpr int EMPTY_MARBLE_QUESTS = 3;

}  // namespace

void DailyQuestInfo::SetInfo(const Shared<Data>& data) {
    Data empty;
    // SetQuestLabels visits only as many labels as it gets marbles, so an empty list would leave
    // old quests on view. The blank entries have no icon path, which leaves the icons as they are.
    empty.marbleQuestDatas.resize(EMPTY_MARBLE_QUESTS);
    const Data& shown = data ? *data : empty;

    SetTitle(shown.title);
    SetDescription(shown.description);
    SetTimer(shown.timerFormat, shown.timerData);
    SetQuestLabels(shown.marbleQuestDatas, shown.allComposerQuestData);
}

void DailyQuestInfo::SetTimer(std::string remainingTimeFormat, Common::TimerLabel::Data timerData) {
    timerLabel->SetPaintFormat(std::move(remainingTimeFormat));
    timerLabel->SetData(std::move(timerData));
}

void DailyQuestInfo::SetQuestLabels(std::span<const DailyQuestLabel::Data> marbles,
                                    const DailyAllComposerQuestLabel::Data& allComposers) {
    // Marbles without a label are passed over: five marbles on three labels fill three.
    for (int index = 0; index < std::ssize(marbles); ++index) {
        if (const auto label = Elements::At(marbleQuestLabels, index)) label->SetLabel(marbles[index]);
    }
    allComposerQuestLabel->SetLabel(allComposers);
}

}  // namespace Program::View::Content::PlayDetailPage
