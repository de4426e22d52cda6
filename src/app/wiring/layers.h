#pragma once

#include "app/wiring/wiring.h"

/// One function to a layer. Each hands what its layer offers to the hooks of the layers below.
namespace Program::Wiring {

void WireCore(const GameSettings& settings);
void WireContentServices();
void WireApi();
void WireTitle(const GameSettings& settings);
void WireShop();

}  // namespace Program::Wiring
