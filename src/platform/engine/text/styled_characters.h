#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/text/text_style.h"
#include "platform/runtime/math.h"

namespace Engine {

/// The characters that a text shows, once its markup and upper-casing are applied. Its memory is reused.
class StyledCharacters {
public:
    struct Source {
        std::uint32_t byte = 0;        ///< Where the character starts in the text.
        std::optional<Color32> color;  ///< From the markup.
    };

    StyledCharacters();

    /// Bytes that are no UTF-8 become replacement characters; tags that are not understood are shown as they are.
    void Read(std::string_view text, const TextStyle& style);

    std::vector<char32_t> characters;
    std::vector<Source> sources;  ///< One for each character.

private:
    /// Gives the length of the tag at the start of `rest`, or 0 when there is none.
    size_t ApplyTag(std::string_view rest);

    std::vector<Color32> colors_;  ///< The open colour tags.
};

}  // namespace Engine
