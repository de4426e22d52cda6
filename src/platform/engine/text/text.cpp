/*
 * Draws a styled text as a mesh and answers layout questions such as preferred size, caret place
 * and the index under a point. Setters that change something mark the shaping stale and the mesh
 * dirty; Shaped shapes again only when stale, and Arranged then fits the result to the current
 * area. BuildMesh walks the arranged lines and hands each glyph to a GlyphPainter, which aligns it
 * to the window's pixels.
 */
#include "platform/engine/text/text.h"

#include <algorithm>
#include <limits>

#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/text/text_layout.h"

namespace Engine {
namespace {

/// Above this em, in pixels, a fraction of a pixel no longer shows in the spacing.
constexpr float PHASED_BELOW = 36;
/// Larger glyphs are scaled up from this em, so that any glyph fits an atlas page.
constexpr float LARGEST_EM = 512;
constexpr std::string_view FIGURES = "0123456789,.:%+-/ x";

/// Adds glyphs of one size to a mesh, each on the window's pixels.
class GlyphPainter {
public:
    // `size` must be above zero. At a density of 2, size 100 gives an em of 200, while size 400
    // would give 800, so the density drops to 1.28 and the em to 512.
    explicit GlyphPainter(float size)
        : density_(std::min(PixelGrid::Density(), LARGEST_EM / size)),
          em_(size * density_),
          phases_(em_ < PHASED_BELOW ? Typeface::PHASES : 1) {}

    /// `pen` is in the node's space.
    void Paint(Mesh& mesh, const TextLayout::Glyph& glyph, Vec2 pen, Color32 color) const {
        const Vec2 place = pen * density_ + glyph.offset * em_;
        // The place is rounded to steps of a fraction of a pixel. With 4 phases, x = 2.3 gives
        // step 9, so phase 1 from pixel 2; x = -0.3 gives step -1, and the second modulo makes
        // that phase 3 from pixel -1.
        const int steps = RoundToInt(place.x * static_cast<float>(phases_));
        const int phase = (steps % phases_ + phases_) % phases_;
        const auto& [slot, corner] = glyph.face->PictureOf(glyph.id, em_, phase);
        if (!slot) return;

        // Taking the phase off leaves a multiple of phases_, so the integer division is exact.
        // Height has no phases and is rounded to a whole pixel.
        const Vec2 low = Vec2((steps - phase) / phases_, std::floor(place.y + 0.5f)) + corner;
        const Vec2 pageSize = slot->page->Size();
        mesh.UseTexture(slot->page.get());
        mesh.AddQuad(Rect::FromCorners(low / density_, (low + slot->area.Size()) / density_), color,
                     Rect::FromCorners(slot->area.Min() / pageSize, slot->area.Max() / pageSize));
    }

    void Prepare(const TextLayout::Glyph& glyph) const {
        // Requests each phase, since where the pen lands later decides which one Paint needs.
        for (int phase = 0; glyph.face && phase < phases_; ++phase) glyph.face->PictureOf(glyph.id, em_, phase);
    }

private:
    // Declared in this order because em_ is computed from density_, and phases_ from em_.
    float density_, em_;
    int phases_;
};

}  // namespace

Text::Text() : layout_(std::make_unique<TextLayout>()) {}

// Deleting through unique_ptr needs the full TextLayout, which is included here.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    shaped_ = false;
    MarkMeshDirty();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) == style) return;
    shaped_ = false;
    MarkMeshDirty();
}

void Text::SetFont(Font font) {
    Restyle(&TextStyle::font, font);
}

void Text::SetFontSize(float size) {
    Restyle(&TextStyle::size, size);
}

void Text::SetAlign(TextAlign align) {
    Restyle(&TextStyle::align, align);
}

void Text::SetWrap(bool wrap) {
    Restyle(&TextStyle::wrap, wrap);
}

void Text::SetMarkup(bool markup) {
    Restyle(&TextStyle::markup, markup);
}

float Text::PreferredWidth() {
    return Shaped().Measure(std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() {
    return Shaped().Measure(Area().width).y;
}

float Text::FittedSize() {
    return Arranged().FontSize();
}

Rect Text::CaretAt(size_t byteIndex) {
    const TextLayout& layout = Arranged();
    const auto glyphs = layout.Glyphs();
    // Relies on glyphs sorted by byte. An index past the last glyph gives the glyph count, which
    // puts the caret at the end.
    const size_t glyph = std::ranges::lower_bound(glyphs, byteIndex, {}, &TextLayout::Glyph::byte) - glyphs.begin();
    // The last line that starts at or before the glyph: with lines starting at 0 and 5, glyph 5
    // belongs to the second. There must be at least one line, starting at 0.
    const auto& line = *std::prev(std::ranges::upper_bound(layout.Lines(), glyph, {}, &TextLayout::Line::first));

    float x = line.origin.x;
    for (size_t i = line.first; i < std::min(glyph, line.end); ++i) x += glyphs[i].advance * layout.FontSize();
    return {x, line.origin.y - layout.Descent(), 0, layout.Ascent() + layout.Descent()};
}

size_t Text::IndexAt(Vec2 point) {
    const TextLayout& layout = Arranged();
    const auto glyphs = layout.Glyphs();
    // The last line is left out of the search, so it is the answer for a point below them all; a
    // point above the text gets the first.
    const auto& line = *std::find_if(layout.Lines().begin(), layout.Lines().end() - 1, [&](const auto& candidate) {
        return point.y >= candidate.origin.y - layout.Descent();
    });

    size_t glyph = line.first;
    for (float x = line.origin.x; glyph < line.end; ++glyph) {
        const float advance = glyphs[glyph].advance * layout.FontSize();
        // The middle of a glyph divides before from after: with advances of 10 from 0, x = 14
        // gives glyph 1 and x = 16 gives glyph 2.
        if (point.x < x + advance / 2) break;
        x += advance;
    }
    return glyph < glyphs.size() ? glyphs[glyph].byte : text_.size();
}

void Text::Prepare(std::string_view characters) {
    const int count = static_cast<int>(characters.size());
    text_.reserve(count);
    layout_->Reserve(count);
    ReserveMesh(count * 4, count * 6, count);

    // This overwrites the layout of text_, so shaped_ is cleared to have the real text shaped
    // again at its next use.
    layout_->Shape(characters, style_);
    shaped_ = false;
    // Written as a negation so that NaN is refused too; GlyphPainter divides by the size.
    if (!(style_.size > 0)) return;

    const GlyphPainter painter(style_.size);
    for (const TextLayout::Glyph& glyph : layout_->Glyphs()) painter.Prepare(glyph);
}

void Text::WhenBuilt() {
    if (style_.tabularFigures) Prepare(FIGURES);
}

void Text::BuildMesh(Mesh& mesh) {
    if (text_.empty() || !(style_.size > 0)) return;

    const TextLayout& layout = Arranged();
    const GlyphPainter painter(layout.FontSize());
    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen = line.origin;
        // Kept outside the glyph loop so that an ellipsis takes the colour of the line's last
        // glyph, or the node's own on a line without glyphs.
        Color color = GetColor();
        for (const TextLayout::Glyph& glyph : layout.Glyphs().subspan(line.first, line.end - line.first)) {
            // Markup replaces the node's colour but is still multiplied by its alpha, so fading
            // the node fades coloured words too.
            color = glyph.color ? glyph.color->ToColor() * Color{1, 1, 1, GetColor().a} : GetColor();
            painter.Paint(mesh, glyph, pen, color);
            pen.x += glyph.advance * layout.FontSize();
        }
        if (line.ellipsis) painter.Paint(mesh, layout.Ellipsis(), pen, color);
    }
}

template <class T>
void Text::Restyle(T TextStyle::* field, T value) {
    // Goes through SetStyle so that setting a field to the value it already has costs no new
    // shaping or mesh.
    TextStyle style = style_;
    style.*field = value;
    SetStyle(style);
}

TextLayout& Text::Shaped() {
    if (!shaped_) layout_->Shape(text_, style_);
    shaped_ = true;
    return *layout_;
}

TextLayout& Text::Arranged() {
    // Arranged on each call, because the area can change without a setter of this class being
    // called.
    Shaped().Arrange(Area());
    return *layout_;
}

}  // namespace Engine
