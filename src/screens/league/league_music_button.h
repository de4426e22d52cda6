#pragma once

#include "screens/league/league_view_data.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

/// A piece of the league, which shows the player's score in place of stars.
class LeagueMusicButton : public Collection::MusicButton {
public:
    // Set by the scene.
    Ref<Engine::Text> myScoreTitle, myScore, highestUserCountText;
    Ref<SharedStatus> rotationNoticeStatus;
    Ref<Common::IndexableComponent> myScoreColor;  ///< By State.

    void SetMusicButton(const Shared<Collection::MusicViewData>& music) override;

    void SetHighestUserCount(int count) { Elements::SetText(highestUserCountText, std::to_string(count)); }
    bool IsRotation() const;
    void SetIsRotation(bool isRotation);
    void SetMyScore(std::string_view score) { Elements::SetText(myScore, score); }
    void SetMyScoreTitle(std::string_view caption) { Elements::SetText(myScoreTitle, caption); }
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
