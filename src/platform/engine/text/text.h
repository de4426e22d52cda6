#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/text/text_style.h"

namespace Engine {

class TextLayout;

/// Shows UTF-8 text. It is laid out in design units, the same in any window, and drawn at the window's own pixels.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFont(Font font);
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetWrap(bool wrap);
    void SetMarkup(bool markup);

    /// The width of the longest line, unwrapped, and the height at the rectangle's width; both at the full size.
    float PreferredWidth() override;
    float PreferredHeight() override;
    /// The size in use, after shrinking to fit.
    float FittedSize();

    /// A caret before the character at that byte of the text: no width, one line high, in the node's space.
    Rect CaretAt(size_t byteIndex);
    /// The byte whose caret is nearest to a point in the node's space.
    size_t IndexAt(Vec2 point);

    /// Readies the glyphs of `characters` and room for that many, so that showing them later allocates nothing.
    /// A text with tabular figures readies its digits by itself when its recipe ends.
    void Prepare(std::string_view characters);

    bool SnapsToPixels() const override { return true; }

protected:
    void WhenBuilt() override;
    void BuildMesh(Mesh& mesh) override;

private:
    template <class T>
    void Restyle(T TextStyle::* field, T value);

    TextLayout& Shaped();
    TextLayout& Arranged();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<TextLayout> layout_;
    bool shaped_ = false;
};

}  // namespace Engine
