#pragma once

namespace Program {

/// The popups that announce an amount, charts, a piano, a membership or a bonus score.
void RegisterRewardPopups();

}  // namespace Program
