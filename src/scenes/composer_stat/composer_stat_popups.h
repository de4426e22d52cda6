#pragma once

namespace Program {

/// The composer's details, and the popups of the experience sequence.
void RegisterComposerStatPopups();

}  // namespace Program
