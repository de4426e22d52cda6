/*
 * Feeds the season timer, and performs the layout that enabling the label has requested.
 */
#include "screens/labels/league_info_label.h"

#include <utility>

namespace Program::View::Common {

void LeagueInfoLabel::SetTimer(const std::string& format, TimerLabel::Data data) {
    SetTimerFormat(format);
    leagueTimerLabel->SetData(std::move(data));
}

void LeagueInfoLabel::SetTimerVisible(bool visible) {
    if (leagueTimerLabel) leagueTimerLabel->SetVisible(visible);
}

void LeagueInfoLabel::UpdateAlignment() {
    FitToContent(fitters);
    Realign(rectBox);
}

void LeagueInfoLabel::LateEachFrame() {
    // Reading the request also clears it, so one enabling leads to one layout and not to one in
    // every frame.
    if (std::exchange(layoutRequested_, false)) UpdateAlignment();
}

}  // namespace Program::View::Common
