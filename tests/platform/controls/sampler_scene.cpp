/*
 * Builds a one-screen scene in code and supplies the rows of its list. BuildSampler makes the root
 * and hands one Sampler to the form, list and popup builders, which store in it the parts that the
 * handlers use later. The row prefab is set last, because its material is cut to the list's
 * bounds, which are measured once the tree stands. From then on the list asks GetCellView for
 * rows, a click on a row records its piece, and the form's button runs Greet, which fills and
 * shows the popup.
 */
#include "sampler_scene.h"

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/controls/scrollbar.h"
#include "platform/engine/graphics/backdrop_blur.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/rect_mask.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/input/input.h"
#include "platform/engine/layout/layout_group.h"
#include "platform/engine/layout/size_fitter.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr Color INK = Color::Hex(0x0c1020), PANEL = Color::Hex(0x171d33), LINE = Color::Hex(0x323b5e);
constexpr Color MUTED = Color::Hex(0x9aa2bd), IVORY = Color::Hex(0xf4eedf), BRASS = Color::Hex(0xd9b36a);

Text& Label(Builder node, std::string_view words, const TextStyle& style, Color color = IVORY) {
    Text& text = node.Add<Text>();
    text.SetStyle(style);
    text.SetText(words);
    text.SetColor(color);
    return text;
}

/// A rounded frame, small enough that only slicing can keep its corners round on a panel.
Shared<Sprite> FrameSprite() {
    constexpr int SIDE = 64;
    constexpr float RADIUS = 28;

    std::vector<Color32> pixels;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        // Measures from the pixel's middle to the centre of the square, folded into one quarter.
        // The shape is symmetric, so it does not matter whether the first row is the top or the
        // bottom.
        const Vec2 fromCentre = glm::abs(Vec2(i % SIDE, i / SIDE) + 0.5f - SIDE / 2.0f);
        // Depth inside the rounded edge, negative outside. The corner pixel is 31.5 from the
        // centre on both axes, 27.5 after taking off 4, so its depth is 28 - 38.9 = -10.9; the
        // middle of a side gets 0.5.
        const float depth = RADIUS - glm::length(glm::max(fromCentre - (SIDE / 2 - RADIUS), 0.0f));
        // Alpha rises over the first unit of depth, which smooths the edge; the colour passes from
        // LINE to PANEL between depths 3 and 4.
        pixels.emplace_back(Lerp(LINE, PANEL, depth - 3).WithAlpha(Clamp01(depth)));
    }

    const auto texture = MakeShared<Texture>(SIDE, SIDE);
    texture->WritePixels(pixels);
    // A border of 30 holds the whole corner arc of 28 and leaves 4 pixels in the middle to
    // stretch.
    return MakeShared<Sprite>(texture, Rect{0, 0, SIDE, SIDE}, Vec2(0.5f), Vec4(30), 2.0f);
}

void Panel(Builder node) {
    Image& image = node.Add<Image>();
    image.SetSprite(FrameSprite());
    image.SetMode(Image::Mode::Sliced);
}

// Fixes the size and look but not the place, and returns the button so that the caller can attach
// its own action.
Button& BrassButton(Builder node, std::string_view caption) {
    node.Size(220, 56).Add<Shape>().SetRadius(Shape::ROUND).SetGradient(Color::Hex(0xecd092), Color::Hex(0xc79c4c));
    const TextStyle style{.font = Font::SansSemiBold, .align = TextAlign::Centre, .letterSpacing = 0.12f};
    Label(node.Child("Caption").Fill(), caption, style, INK);
    return node.Add<Button>();
}

/// Fades what it draws towards the top and bottom of `area`.
Shared<Material> SoftMaskOver(Rect area) {
    constexpr float FADE = 40;
    const Vec2 half = area.Size() / 2.0f;
    const auto material = MakeShared<Material>(Shader::SoftMaskedPlain);
    // Maps a point p to (p - centre) / half, which runs from -1 to 1 across the area. The area
    // must not be empty, since its half size is a divisor.
    material->SetVector(Material::ClipRange, Vec4(1.0f / half, -area.Centre() / half));
    // The distance from an edge on that scale, times these factors, is in units across and in
    // lengths of FADE up and down: 20 units inside the top edge gives 0.5.
    material->SetVector(Material::ClipSharpness, {half.x, half.y / FADE, 0, 0});
    return material;
}

void BuildRow(Builder row, Sampler& sampler, const Shared<Material>& mask) {
    ListCell& cell = row.Add<ListCell>();
    Shape& plate = row.Add<Shape>().SetRadius(10).SetFill(Color::Hex(0x24406e));
    // The plate and the title each need the mask, as each is drawn with its own material.
    plate.SetMaterial(mask);
    Label(row.Child("Title").Fill(24, 0, 24, 0), "", {.font = Font::Serif, .size = 26}).SetMaterial(mask);
    // Reads dataIndex at the click, not now, because a cell is used again for other rows as the
    // list scrolls.
    row.Add<Button>().clicked.Add([&sampler, &cell] { sampler.chosenPiece = cell.dataIndex; });
}

void BuildList(Builder panel, Sampler& sampler) {
    Panel(panel);
    Builder bar = panel.Child("Bar").FillY(32, 32).Right(12).Width(6);
    Builder handle = bar.Child("Handle").Fill();
    handle.Add<Shape>().SetRadius(Shape::ROUND).SetFill(MUTED);

    // The bar takes up 12 to 18 from the right edge, so an inset of 28 leaves a gap of 10 beside
    // it.
    Builder list = panel.Child("List").Fill(24, 8, 28, 8);
    list.Add<RectMask>();
    ScrollView& view = list.Add<ScrollView>();
    view.verticalScrollbar = bar.Add<Scrollbar>();
    view.verticalScrollbar->handle = handle;

    sampler.list = list.Add<ListScroller>();
    sampler.list->spacing = 8;
    sampler.list->padding = {.top = 32, .bottom = 32};
    // rowPrefab is still unset here, so the list must not ask for a cell until BuildSampler has
    // filled it in.
    sampler.list->SetSource(&sampler);
}

InputField& NameField(Builder node) {
    node.Add<Shape>().SetRadius(10).SetFill(INK).SetOutline(LINE, 1.5f);
    InputField& field = node.Add<InputField>();
    // The hint and the text have the same insets and size, so typing begins where the hint stood.
    field.placeholder = Label(node.Child("Hint").Fill(18, 0, 18, 0), "Your name", {.size = 20}, MUTED);
    field.label = Label(node.Child("Text").Fill(18, 0, 18, 0), "", {.size = 20});
    field.characterLimit = 16;
    return field;
}

void BuildForm(Builder form, Sampler& sampler) {
    LineLayout& column = form.Add<LineLayout>();
    column.direction = Axis::Vertical;
    column.spacing = 24;

    Label(form.Child("Title").Size(480, 80), "Velmarto", {.font = Font::Serif, .size = 72});
    Builder story = form.Child("Story").Width(480);
    Label(story,
          "Choose a piece from the list, then tell us who is playing. <color=#f4eedf>Ivory</color> notes are touched, "
          "<color=#62a8e8>blue</color> ones held and <color=#d9b36a>brass</color> ones swept across the keys.",
          {.size = 20, .align = TextAlign::TopLeft, .wrap = true, .lineSpacing = 1.2f}, MUTED);
    // The story has a width but no height of its own: the fitter takes it from the wrapped text,
    // and the column places the name field below however many lines there are.
    story.Add<SizeFitter>().vertical = SizeFitter::Fit::Preferred;

    sampler.name = NameField(form.Child("Name").Size(420, 56));
    BrassButton(form.Child("Begin"), "BEGIN").clicked.Add({&sampler, &Sampler::Greet});
}

void BuildPopup(Builder popup, Sampler& sampler) {
    sampler.popup = popup.Fill().Inactive();
    BlurredBackdrop& blur = popup.Add<BlurredBackdrop>();
    blur.SetColor({0.6f, 0.6f, 0.6f});
    // Keeps taps from reaching the form and the list while the popup is open.
    blur.SetBlocksInput(true);

    Builder panel = popup.Child("Panel").Size(560, 240);
    Panel(panel);
    // Markup is off because the greeting contains what the player typed, which must appear letter
    // for letter.
    const TextStyle style{.font = Font::Serif, .size = 36, .align = TextAlign::Centre, .markup = false};
    sampler.greeting = Label(panel.Child("Greeting").FillX().Top(44).Height(48), "", style, BRASS);
    BrassButton(panel.Child("Ok").Bottom(40), "OK").clicked.Add([&sampler] { sampler.popup->SetActive(false); });
}

}  // namespace

Ref<ListCell> Sampler::GetCellView(ListScroller& scroller, int dataIndex, int) {
    const Ref<ListCell> cell = scroller.TakeCell(rowPrefab);
    // A taken cell may have served another row, so both its name and its title are set each time.
    // Index 8 becomes the node "Row 8" with the title "Étude No. 9".
    cell->GetNode().SetName(Format("Row {0}", dataIndex));
    cell->GetNode().GetInChildren<Text>()->SetText(Format("Étude No. {0}", dataIndex + 1));
    return cell;
}

// Sets the text before showing the popup, so an earlier greeting is not seen. An empty name leaves
// just "Welcome, ".
void Sampler::Greet() {
    greeting->SetText(Format("Welcome, {0}", name->GetText()));
    popup->SetActive(true);
}

void Sampler::EachFrame() {
    if (Input::BackPressed()) popup->SetActive(false);
}

Sampler& BuildSampler() {
    const Ref<Node> root = Builder::Build("Sampler", {}, [](Builder root) {
        root.Add<Canvas>();
        Sampler& sampler = root.Add<Sampler>();
        root.Child("Background").Fill().Add<Shape>().SetGradient(Color::Hex(0x222b52), INK);
        BuildForm(root.Child("Form").FillY(96, 48).Left(48).Width(480), sampler);
        BuildList(root.Child("Pieces").FillY(48, 48).Right(48).Width(480), sampler);
        BuildPopup(root.Child("Popup"), sampler);
    });

    Sampler& sampler = *root->Get<Sampler>();
    // The mask is fixed to the bounds as they are now and does not follow the list if it moves
    // later.
    const auto mask = SoftMaskOver(sampler.list->GetRectTransform().WorldBounds());
    // The mask is captured by value, so the prefab keeps it alive and the rows share one material.
    sampler.rowPrefab = MakePrefab("Row", [&sampler, mask](Builder row) { BuildRow(row, sampler, mask); });
    return sampler;
}

}  // namespace Testing
