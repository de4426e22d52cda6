/*
 * Cuts the play field's sprites out of one sheet picture and puts them on images. A cell goes
 * through AreaOf to get its rectangle in the drawing, and Cut turns that into texture pixels;
 * FeltFrames hands its rectangles to Cut directly. AddLight joins a cut sprite to the one additive
 * material.
 */
#include "scenes/play/field_sheet.h"

namespace Program::Field {

using namespace Engine;

namespace {

/// `area` is as the drawing gives it: in design units from its top left corner.
Shared<Sprite> Cut(Rect area) {
    const Shared<Sprite> sheet = Sprite::Load("Pictures/play/field");
    const float density = sheet->Density();
    // The drawing counts y downwards, the texture upwards, hence the flip about the sheet's
    // height. On a sheet 1024 pixels high at density 2, {0, 48, 128, 48} becomes x 0, y 1024 - 96
    // * 2 = 832, 256 by 96.
    const Rect pixels{area.x * density, sheet->Area().height - area.YMax() * density, area.width * density,
                      area.height * density};
    return MakeShared<Sprite>(sheet->GetTexture(), pixels, Vec2(0.5f), Vec4(), density);
}

/// What is stretched is cut from well inside its patch, clear of the neighbours.
Rect AreaOf(Cell cell) {
    switch (cell) {
        case Cell::TouchNote: return {0, 0, 128, 48};
        case Cell::SweepNote: return {128, 0, 128, 48};
        case Cell::HoldNote: return {256, 0, 128, 48};
        case Cell::HoldCap: return {0, 48, 128, 48};
        case Cell::HoldBody: return {144, 75, 96, 2};
        case Cell::White: return {319, 75, 2, 2};
        case Cell::Glow: return {8, 168, 144, 144};
        case Cell::Ring: return {168, 168, 144, 144};
        case Cell::Spark: return {324, 212, 56, 56};
    }
    return {};
}

}  // namespace

Shared<Sprite> SpriteOf(Cell cell) {
    return Cut(AreaOf(cell));
}

std::vector<Shared<Sprite>> FeltFrames() {
    return {Cut({31, 125, 2, 2}), Cut({95, 125, 2, 2}), Cut({159, 125, 2, 2}), Cut({223, 125, 2, 2})};
}

const Shared<Material>& LightMaterial() {
    // Made at the first call and then shared, so a change to it shows in all lights that use it.
    static const Shared<Material> material = MakeShared<Material>(Shader::Additive, "Light");
    return material;
}

Image& AddLight(Builder node, Cell cell, Color color) {
    auto& image = node.Add<Image>();
    image.SetSprite(SpriteOf(cell));
    image.SetMaterial(LightMaterial());
    image.SetColor(color);
    return image;
}

}  // namespace Program::Field
