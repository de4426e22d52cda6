/*
 * Sets the icon and tier of a piano widget from an owned piano, with a shortcut that takes both
 * from what the player has equipped.
 */
#include "controllers/piano/piano_object_helper.h"

#include "content/piano/piano_item.h"
#include "controllers/account/account_resource_controller.h"
#include "flow/convert_helper.h"

namespace Program::Presents::Helper {

PianoObjectHelper::PianoObject::State PianoObjectHelper::GetPianoObjectState(const Owned& owned) {
    return owned ? ConvertHelper::ToPianoObjectState(owned->Grade()) : PianoObject::State::Tier1;
}

void PianoObjectHelper::SetPianoObject(const Engine::Ref<PianoObject>& object, const Owned& owned,
                                       Engine::Shared<Engine::Sprite> icon) {
    if (!object) return;

    object->SetPianoIcon(std::move(icon));
    object->SetState(GetPianoObjectState(owned));
}

// With nothing equipped the owned piano is null, so the widget gets the first tier along with
// whatever icon the account controller returns.
void PianoObjectHelper::SetYourPianoObject(const Engine::Ref<PianoObject>& object) {
    SetPianoObject(object, Model::Service::Content::PianoItem::YourPiano(),
                   AccountResourceController::GetSelectedPianoIcon());
}

}  // namespace Program::Presents::Helper
