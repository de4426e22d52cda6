#pragma once

#include "screens/labels/piano_object.h"

namespace Program::Model::Service::Content {
class PianoItem;
}

namespace Program::Presents::Helper {

/// Dresses a piano widget as an owned piano. A missing widget is left alone.
class PianoObjectHelper {
public:
    using PianoObject = View::Common::PianoObject;
    using Owned = Engine::Shared<Model::Service::Content::PianoItem>;

    /// The first tier for null.
    static PianoObject::State GetPianoObjectState(const Owned& owned);
    static void SetPianoObject(const Engine::Ref<PianoObject>& object, const Owned& owned,
                               Engine::Shared<Engine::Sprite> icon);
    /// As the equipped piano.
    static void SetYourPianoObject(const Engine::Ref<PianoObject>& object);
};

}  // namespace Program::Presents::Helper
