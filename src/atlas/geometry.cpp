/*
 * Does the arithmetic and the text forms of the atlas's vectors, points and rectangles. Integer
 * sums are taken in 64 bits and wrapped back to 32, and float divisions test for a zero divisor
 * first. A Rect stores edges, so its setters turn a new centre or size into edge changes through
 * Shift and Widen, and its vector operators apply those setters to a copy.
 */
#include "atlas/geometry.h"

#include "platform/runtime/format.h"

namespace SpriteAtlas {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

// Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648, where a 32-bit signed sum would be
// undefined behaviour.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(value);
}

void Shift(float& low, float& high, float distance) {
    low += distance;
    high += distance;
}

// Half the amount goes to each side, which keeps the centre: 10 and 20 widened by 4 become 8 and
// 22. A negative amount narrows.
void Widen(float& low, float& high, float amount) {
    low -= amount * 0.5f;
    high += amount * 0.5f;
}

template <class Pair>
std::string PairText(const Pair& pair) {
    return pair.IsIdentity() ? "Identity" : Engine::Format(R"({{"X":{0}, "Y":{1},}})", pair.X, pair.Y);
}

template <class Edges>
std::string EdgesText(const Edges& r) {
    if (r.IsIdentity()) return "Identity";
    return Engine::Format(R"({{"Left":{0}, "Top":{1}, "Right":{2}, "Bottom":{3},}})", r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace

Vector Vector::operator/(Vector divisor) const {
    return {DivideOrZero(X, divisor.X), DivideOrZero(Y, divisor.Y)};
}

std::string Vector::ToString() const {
    return PairText(*this);
}

Point Point::InvertY() const {
    return {X, Wrap(-int64_t{Y})};
}

Point Point::operator+(Point other) const {
    return {Wrap(int64_t{X} + other.X), Wrap(int64_t{Y} + other.Y)};
}

Point Point::operator-(Point other) const {
    return {Wrap(int64_t{X} - other.X), Wrap(int64_t{Y} - other.Y)};
}

std::string Point::ToString() const {
    return PairText(*this);
}

void Rect::SetX(float x) {
    // Edges 0 and 10 have their centre at 5, so x = 8 moves both by 3.
    Shift(Left, Right, x - X());
}

void Rect::SetY(float y) {
    Shift(Top, Bottom, y - Y());
}

void Rect::SetPos(Vector pos) {
    SetX(pos.X);
    SetY(pos.Y);
}

void Rect::SetWidth(float width) {
    Widen(Left, Right, width - Width());
}

void Rect::SetHeight(float height) {
    Widen(Top, Bottom, height - Height());
}

void Rect::SetSize(Vector size) {
    SetWidth(size.X);
    SetHeight(size.Y);
}

Rect Rect::operator/(const Rect& divisor) const {
    return {DivideOrZero(Left, divisor.Left), DivideOrZero(Top, divisor.Top), DivideOrZero(Right, divisor.Right),
            DivideOrZero(Bottom, divisor.Bottom)};
}

Rect Rect::operator+(Vector offset) const {
    Rect moved = *this;
    moved.SetPos(Pos() + offset);
    return moved;
}

Rect Rect::operator-(Vector offset) const {
    return *this + offset * -1.0f;
}

Rect Rect::operator*(Vector factor) const {
    Rect scaled = *this;
    // Edges 0 and 10 times 2 become -5 and 15.
    scaled.SetSize(Size() * factor);
    return scaled;
}

Rect Rect::operator/(Vector divisor) const {
    Rect scaled = *this;
    if (divisor.X != 0) scaled.SetWidth(Width() / divisor.X);
    if (divisor.Y != 0) scaled.SetHeight(Height() / divisor.Y);
    return scaled;
}

std::string Rect::ToString() const {
    return EdgesText(*this);
}

Rect RectI::ToRectF() const {
    return {static_cast<float>(Left), static_cast<float>(Top), static_cast<float>(Right), static_cast<float>(Bottom)};
}

std::string RectI::ToString() const {
    return EdgesText(*this);
}

AddBound AddBound::Extract(const Rect& from, const Rect& to) {
    // Each margin is positive where `to` reaches beyond `from`: left edges 10 and 8 give 2, right
    // edges 20 and 23 give 3.
    return {from.Left - to.Left, from.Top - to.Top, to.Right - from.Right, to.Bottom - from.Bottom};
}

std::string Effect::ToString() const {
    return Engine::Format(R"({{"Start":{0}, "End":{1}, "Time":{2},}})", Start, End, Time);
}

std::string Sprite::ToString() const {
    return Engine::Format(R"({{"ScreenRect":{0}, "ResourceIndex":{1},}})", ScreenRect, ResourceIndex);
}

}  // namespace SpriteAtlas
