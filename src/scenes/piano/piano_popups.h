/*
 * Declares three builders, one popup each on a given root, and their registration.
 */
#pragma once

#include "platform/engine/scene/builder.h"

namespace Program {

void BuildPianoInventoryPopup(Engine::Builder root);
void BuildPianoEditPopup(Engine::Builder root);
void BuildPianoEditBackPopup(Engine::Builder root);

void RegisterPianoPopups();

}  // namespace Program
