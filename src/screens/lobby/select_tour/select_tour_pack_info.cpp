/*
 * Fills the texts about a pack and cues one clip for both appearing and leaving.
 */
#include "screens/lobby/select_tour/select_tour_pack_info.h"

#include "platform/engine/animation/clip_player.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

void SelectTourPackInfo::SetInfo(const Data& data) {
    // The value goes last because its setter ends in UpdateAlignment, which then measures all four
    // new texts. The other three setters don't realign by themselves.
    SetPackInfoText(data.packName);
    SetIncludeText(data.includeText);
    SetSongsText(data.songsText);
    SetValueText(data.valueText);
}

void SelectTourPackInfo::SetValueText(std::string_view text) {
    Elements::SetText(valueText, text);
    UpdateAlignment();
}

void SelectTourPackInfo::UpdateAlignment() {
    // Fitting comes first, so that the box is realigned around the new sizes.
    Common::FitToContent(fitters);
    Common::Realign(rectBox);
}

void SelectTourPackInfo::SetPlayAnimation(bool play) {
    CueForwards(*animation);
    if (play) animation->Play();
}

void SelectTourPackInfo::SetPlayInversed(bool play) {
    constexpr float LEAVING_SPEED = 1.5f;

    CueBackwards(*animation, LEAVING_SPEED);
    if (play) animation->Play();
}

void CueForwards(Engine::ClipPlayer& player) {
    const auto state = player.DefaultState();
    state->SetSpeed(1);
    state->SetTime(0);
}

void CueBackwards(Engine::ClipPlayer& player, float speed) {
    const auto state = player.DefaultState();
    state->SetSpeed(-speed);
    // At time 0 a reversed clip would have nothing left to run, so it starts from its length; one
    // stopped at 0.4 leaves from 0.4.
    state->SetTime(state->GetTime() == 0 ? state->Length() : state->GetTime());
}

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
