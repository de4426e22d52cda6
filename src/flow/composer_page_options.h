#pragma once

#include <cstdint>
#include <optional>

namespace Program::Presents {

/// Where the collection's or the league's screen opens. It is boxed by value, and may be left out. A code that names
/// nothing opens the page of the composer who was last selected.
struct ComposerPageOptions {
    std::optional<int64_t> gotoBriefPageMusicCode = {};  ///< The piece whose detail page opens at once.
    std::optional<int64_t> lastMusicCode = {};           ///< The piece to preview.
    std::optional<int64_t> selectComposerCode = {};      ///< Counts only without `lastMusicCode`.
};

}  // namespace Program::Presents
