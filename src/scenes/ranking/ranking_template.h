#pragma once

namespace Program {

void RegisterRankingPopup();

}  // namespace Program
