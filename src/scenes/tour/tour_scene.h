#pragma once

namespace Program {

void RegisterTourScene();

}  // namespace Program
