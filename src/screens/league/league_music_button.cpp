/*
 * Extends the collection's button with league scores, a user count and a rotation notice, all
 * drawn from the league's kind of record.
 */
#include "screens/league/league_music_button.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

void LeagueMusicButton::SetMusicButton(const Shared<Collection::MusicViewData>& music) {
    MusicButton::SetMusicButton(music);

    // Gives null for a null record as well as for another kind; the count then becomes 0 and the
    // notice is hidden.
    const auto* league = dynamic_cast<const LeagueMusicViewData*>(music.get());
    SetHighestUserCount(league ? league->highestUserCount : 0);
    SetIsRotation(league && league->isRotation);
    if (!league) return;

    SetMyScore(league->myScore);
    SetMyScoreTitle(league->myScoreTitle);
    myScoreColor->SetIndex(static_cast<int>(league->state));
    // Runs after the base method, so it overrides any combo mark or stars set there.
    SetAllCombo(AllComboState::None);
    SetStarsVisible(false);
}

bool LeagueMusicButton::IsRotation() const {
    return rotationNoticeStatus->IsVisibled();
}

void LeagueMusicButton::SetIsRotation(bool isRotation) {
    rotationNoticeStatus->SetVisible(isRotation);
}

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
