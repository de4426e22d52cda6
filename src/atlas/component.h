#pragma once

#include <string>

#include "atlas/binary_reader.h"

namespace SpriteAtlas {

class Object;

/// One typed record of an object. Subclasses are registered with Context::AddComponentAllocator.
class Component {
public:
    virtual ~Component() = default;

    /// Closes it first. Throws without an object.
    void Open(Object* obj, int id, std::string tag);
    void Close();

    bool IsOpened() const { return obj_ != nullptr; }
    /// Null while closed.
    Object* GetObject() const { return obj_; }
    /// Its position among the object's records.
    int Id() const { return id_; }
    const std::string& Tag() const { return tag_; }

    /// Reads the payload.
    virtual void Read(BinaryReader& reader) = 0;
    virtual int Type() const = 0;

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    Object* obj_ = nullptr;
    int id_ = -1;
    std::string tag_;
};

}  // namespace SpriteAtlas
