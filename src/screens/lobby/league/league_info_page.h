/*
 * Holds a league medal with a title and a timer, and passes text, format and time data straight to
 * those widgets. It keeps no copies, so Title() reads back what the text element holds.
 */
#pragma once

#include "screens/labels/league_tier_object.h"
#include "views/base/base_view.h"
#include "views/base/elements.h"
#include "views/widgets/timer_label.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

/// A medal with a title and a countdown.
class LeagueInfoPage : public BaseView {
public:
    // Set by the scene.
    Ref<Common::LeagueTierObject> leagueTierObject;
    Ref<Engine::Text> title;
    Ref<Common::TimerLabel> timer;

    const Ref<Common::LeagueTierObject>& LegaueTierObject() const { return leagueTierObject; }
    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    void SetTimerFormat(const std::string& format) { timer->SetPaintFormat(format); }

    // The format goes in before the data, so new data is never paired with the previous format.
    void SetTimer(const std::string& format, Common::TimerLabel::Data data) {
        SetTimerFormat(format);
        timer->SetData(std::move(data));
    }
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
