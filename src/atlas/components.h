/*
 * Defines the typed payloads that an object's records can carry. PayloadComponent holds the value
 * and the type number; ArrayComponent and RecordComponent add the two common ways to read it, and
 * the concrete classes fix the number and the accessors. The number in each template argument is
 * the one the component is registered under, so changing it changes which records of a file the
 * class reads.
 */
#pragma once

#include <string>
#include <vector>

#include "atlas/component.h"
#include "atlas/data.h"

/// The nine components that Context::Mount registers.
namespace SpriteAtlas {

/// A component whose payload is one value.
template <int TypeNumber, class Payload>
class PayloadComponent : public Component {
public:
    static constexpr int TYPE = TypeNumber;

    /// Zero or empty for an absent component.
    static Payload ValueOf(const PayloadComponent* component) { return component ? component->payload_ : Payload{}; }

    int Type() const override { return TYPE; }

protected:
    // Starts zeroed or empty. Close does not reset it, so the last value read stays until the next
    // Read.
    Payload payload_{};
};

template <int TypeNumber, class Element>
class ArrayComponent : public PayloadComponent<TypeNumber, std::vector<Element>> {
public:
    // The base depends on the template arguments, so its members are found only through this->.
    int Count() const { return static_cast<int>(this->payload_.size()); }
    /// 0 outside the array.
    Element operator[](int index) const { return index >= 0 && index < Count() ? this->payload_[index] : Element{}; }

    // Expects a 4-byte count before the elements; three floats take 4 + 12 = 16 bytes.
    void Read(BinaryReader& reader) override { this->payload_ = reader.ReadArray<Element>(); }
};

template <int TypeNumber, class Record>
class RecordComponent : public PayloadComponent<TypeNumber, Record> {
public:
    // Copies sizeof(Record) bytes with no count before them, so the order and size of the record's
    // fields are the file format.
    void Read(BinaryReader& reader) override { this->payload_ = reader.Read<Record>(); }
};

class AttributeComponent : public ArrayComponent<1, int32_t> {};

class ValuesComponent : public ArrayComponent<2, float> {};

class ScriptComponent : public PayloadComponent<3, std::string> {
public:
    void Read(BinaryReader& reader) override { payload_ = reader.ReadString(); }
};

class BytesComponent : public ArrayComponent<4, uint8_t> {};

class RectComponent : public RecordComponent<11, Rect> {
public:
    float Left() const { return payload_.Left; }
    float Top() const { return payload_.Top; }
    float Right() const { return payload_.Right; }
    float Bottom() const { return payload_.Bottom; }
    float X() const { return payload_.X(); }
    float Y() const { return payload_.Y(); }
    float Width() const { return payload_.Width(); }
    float Height() const { return payload_.Height(); }
    Vector Pos() const { return payload_.Pos(); }
    Vector Size() const { return payload_.Size(); }
};

class SpriteComponent : public RecordComponent<12, Sprite> {
public:
    // Refers into the payload, so a later Read changes what the caller sees.
    const Rect& ScreenRect() const { return payload_.ScreenRect; }
    Vector Pos() const { return payload_.ScreenRect.Pos(); }
    // As stored in the file, unchecked; SpriteResource tests it against the atlas.
    int ResourceIndex() const { return payload_.ResourceIndex; }
    /// Null when the component or its object is closed, or the atlas has no such sprite.
    const Data::SpriteResource* SpriteResource() const;
};

class EffectComponent : public RecordComponent<13, Effect> {
public:
    float Start() const { return payload_.Start; }
    float End() const { return payload_.End; }
    float Time() const { return payload_.Time; }
};

class AddBoundComponent : public RecordComponent<14, AddBound> {
public:
    float AddL() const { return payload_.AddL; }
    float AddT() const { return payload_.AddT; }
    float AddR() const { return payload_.AddR; }
    float AddB() const { return payload_.AddB; }
};

// Adds no accessors: the value is taken with ValueOf.
class VectorComponent : public RecordComponent<15, Vector> {};

}  // namespace SpriteAtlas
