#pragma once

namespace Program {

void RegisterLeagueScene();

}  // namespace Program
