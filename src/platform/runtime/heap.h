#pragma once

namespace Engine {

/// Has the allocator give large blocks back to the system as soon as they are freed. Left alone, it learns to keep
/// them, and every picture or sound that was ever decoded stays in the process's size.
void ReturnLargeBlocksAtOnce();

/// Gives back the free pages that lie between small blocks, too. It takes a few milliseconds.
void ReturnFreePages();

}  // namespace Engine
