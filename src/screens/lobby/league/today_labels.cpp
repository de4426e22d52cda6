/*
 * Fills the labels for today's composers and pieces, and switches their looks through indexable
 * components. A composer label keeps no flag for a new arrival: the look's index, 1 or 0, is the
 * state, and IsNewArrival reads it back from there.
 */
#include "screens/lobby/league/today_labels.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/engine/clip_helpers.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

using Common::IndexableComponent;

void TodayComposerLabel::SetLabel(const Data& data) {
    SetComposerInfo(data.composerImage, data.composerName);
    SetNewArrival(data.newArrivalText, data.isNewArrival);
}

void TodayComposerLabel::SetComposerInfo(Shared<Engine::Sprite> image, std::string_view name) {
    composerInfo->SetPicture(std::move(image));
    composerInfo->SetComposerName(name);
}

void TodayComposerLabel::SetNewArrival(std::string_view text, bool isNewArrival) {
    SetIsNewArrival(isNewArrival);
    Elements::SetText(newArrivalText, text);
}

bool TodayComposerLabel::IsNewArrival() const {
    return IndexableComponent::GetIndexIterate(newArrivalIndexes) == 1;
}

void TodayComposerLabel::SetIsNewArrival(bool isNewArrival) {
    IndexableComponent::SetIndexIterate(newArrivalIndexes, isNewArrival ? 1 : 0);
}

void TodayMusicLabel::SetLabel(Shared<Engine::Sprite> icon, std::string_view title, std::string_view pack,
                               std::string_view packTypeName, int packType) {
    // packType serves directly as the look's index, so the looks of these components must stand in
    // the order of the pack types.
    IndexableComponent::SetIndexIterate(packageTypeComponents, packType);
    composerIcon->SetSprite(std::move(icon));
    Elements::SetText(musicTitle, title);
    Elements::SetText(packageName, pack);
    Elements::SetText(packageTypeName, packTypeName);
}

// Reports the clip's present state, not the last value given to SetPlaySpeaker; the image and the
// effect are not consulted.
bool TodayMusicLabel::PlaySpeaker() const {
    return speakerAnimation->IsPlaying();
}

// Clip, image and effect change together here; driving the clip directly would leave the other two
// behind.
void TodayMusicLabel::SetPlaySpeaker(bool play) {
    if (play) {
        Ext::Quelt3D::QueltExtension::ForcePlay(speakerAnimation);
    } else {
        Ext::Quelt3D::QueltExtension::ForceStop(speakerAnimation);
    }
    speakerImage->SetIndex(play ? 1 : 0);
    speakerFX->SetVisible(play);
}

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
