#pragma once

#include "core/domain/piano_types.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service::Content {
class PianoItem;
}

namespace Program::Presents::Helper {

/// What the piano's options of one kind come to at its level; 0 without a piano. No option counts as less than 0.
int PianoBonus(const Engine::Shared<Model::Service::Content::PianoItem>& item, Model::Domain::Type::AdvantageType type);

}  // namespace Program::Presents::Helper
