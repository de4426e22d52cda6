/*
 * Declares the builder that lays out the composer detail popup under a given root.
 */
#pragma once

#include "platform/engine/scene/builder.h"

namespace Program {

void BuildComposerStatDetailPopup(Engine::Builder root);

}  // namespace Program
