#pragma once

namespace Program {

void RegisterRankUpPopup();

}  // namespace Program
