#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/containers/fast_array.h"
#include "toolkit/layout/aligned_box.h"

namespace Ext::Quelt3D::UI {

class SpritesComponent;

/// Draws a short ASCII text with one sprite to a character, on image slots that the scene prepares. Spaces and
/// characters without a glyph leave a gap; glyphs that find no slot are dropped.
class ImageTextBox : public AlignedBox {
public:
    /// An index past the end of any text.
    static constexpr int END = std::numeric_limits<int>::max();

    /// The glyph and the slot of one character; both -1 for a gap.
    struct Index {
        static const Index None;

        int spriteIndex = -1;
        int elemIndex = -1;

        bool IsNone() const { return spriteIndex == -2; }
    };

    /// Places every occurrence of one character differently.
    struct OverrideLayout {
        char character = 0;
        Engine::Vec2 offset{};
        float addSpacing = 0;  ///< On the glyph's left.

        float GetActualSpacing(float originSpacing) const { return addSpacing + originSpacing; }
        std::string ToString() const;
    };

    // Set by the scene.
    Engine::Ref<SpritesComponent> sprites;
    std::string indexes;  ///< Character i is drawn with sprite i.
    float spaceWidth = 0;
    std::vector<OverrideLayout> overrideLayouts;

    /// As last laid out. Setting the same text again does nothing.
    const std::string& Text() const { return keepText_; }
    void SetText(std::string_view text);
    /// SetText that lays out even an unchanged text.
    void ForceText(std::string text);
    void ClearText();

    // These edit without laying out. A removed glyph's slot is used again.
    bool Append(char ch, int index = END);
    bool Remove(int index);

    // These edit and lay out. The string forms give the number of characters that were added or removed.
    bool AddChar(char ch, int index = END);
    int AddString(std::string_view str, int index = END);
    bool RemoveChar(int index);
    int RemoveString(int index, int count);

    /// Lays the edited text out, leftward from its last character.
    void UpdateElements();

    const Engine::Ref<SpritesComponent>& Sprites() const { return sprites; }
    const std::string& Indexes() const { return indexes; }
    void SetIndexes(std::string glyphs) { indexes = std::move(glyphs); }

    /// -1 for a character without a glyph.
    int FindIndex(char ch) const;
    bool IsValidChar(char ch) const { return FindIndex(ch) >= 0; }
    /// Null without an override.
    const OverrideLayout* GetLayout(char character) const;

    /// A space for a gap, 0 outside the text.
    char GetChar(int index) const;
    /// None outside the text.
    Index GetIndexData(int index) const;
    const Collection::AntiGC::FastValueArray<Index>& IndexBuffer() const { return indexBuffer_; }

    float ActualLength() const override { return width_; }
    float GetLengthAt(int index) const override;
    float GetSpacingAt(int index) const override;
    int Count() const override { return static_cast<int>(keepText_.size()); }

protected:
    void OnRebuild() override { ForceText(keepText_); }
    virtual void SetSprite(UICache& co, int spriteIndex);

private:
    static constexpr int BUFFER_COUNT = 32;

    void PlaceGlyph(int index);
    /// Closes the hole in the slots that are in use.
    void FreeSlot(int elemIndex);

    float width_ = 0;
    std::string edited_;
    std::string keepText_;
    bool isFirst_ = true;
    Collection::AntiGC::FastValueArray<Index> indexBuffer_{BUFFER_COUNT};  ///< By character of the edited text.
    int lastElemIndex_ = 0;                                                ///< The first slot that is not in use.
};

}  // namespace Ext::Quelt3D::UI
