/*
 * Gathers a tier medal, two captions and a timer into one label. Enabling it only sets a flag, and
 * the next LateEachFrame does the layout, so texts set in between are already in place. The
 * setters request no layout: whoever changes a text later has to call UpdateAlignment.
 */
#pragma once

#include <vector>

#include "screens/labels/league_tier_object.h"
#include "views/base/elements.h"
#include "views/widgets/timer_label.h"

namespace Program::View::Common {

/// The player's tier, with the time left in the season.
class LeagueInfoLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<LeagueTierObject> leagueTierObject;
    Ref<Engine::Text> tierGradeText, description;  ///< Optional.
    Ref<TimerLabel> leagueTimerLabel;
    Ref<RectBox> rectBox;
    std::vector<Ref<Engine::SizeFitter>> fitters;

    const Ref<LeagueTierObject>& GetLeagueTierObject() const { return leagueTierObject; }
    void SetTierGradeText(std::string_view text) { Elements::SetText(tierGradeText, text); }
    void SetDescription(std::string_view text) { Elements::SetText(description, text); }

    // Needs the timer label, unlike the two visibility methods below, which accept a missing one.
    void SetTimerFormat(const std::string& format) { leagueTimerLabel->SetPaintFormat(format); }
    void SetTimer(const std::string& format, TimerLabel::Data data);
    bool GetTimerVisible() const { return leagueTimerLabel && leagueTimerLabel->IsVisibled(); }
    void SetTimerVisible(bool visible);

    void UpdateAlignment();

protected:
    void WhenEnabled() override { layoutRequested_ = true; }
    void LateEachFrame() override;

private:
    bool layoutRequested_ = false;
};

}  // namespace Program::View::Common
