#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/component.h"

namespace SpriteAtlas {

struct Data;

/// One node of an atlas's object tree. Its id, like a component's, is its position in the file. Closing keeps the
/// tree's memory, so pointers into it last until the object is opened again or freed.
class Object {
public:
    /// Absent matches every tag.
    using TagFilter = std::optional<std::string_view>;

    /// A file whose tree is deeper than this is refused.
    static constexpr int MAX_DEPTH = 128;

    virtual ~Object() = default;

    /// Closes it first.
    void Open(const Data* sad, std::any objExtraData, Object* parent, int id, std::string tag);
    /// Closes the components, then the children, then this object. The id and the tag stay.
    void Close();
    /// Reads the body of an open object, and so its whole subtree. Throws ReadFailedException.
    void Read(BinaryReader& reader);

    bool IsOpened() const { return sad_ != nullptr; }
    bool IsRoot() const { return !parent_; }
    const Data* SAD() const { return sad_; }
    const std::any& ObjExtraData() const { return objExtraData_; }
    Object* Parent() const { return parent_; }
    int Id() const { return id_; }
    const std::string& Tag() const { return tag_; }

    /// A record of an unregistered type leaves a null entry.
    std::span<const std::unique_ptr<Component>> Components() const;
    int ComponentCount() const { return static_cast<int>(Components().size()); }
    Component* GetComponent(int id) const;

    std::span<const std::unique_ptr<Object>> Childs() const;
    int ChildCount() const { return static_cast<int>(Childs().size()); }
    /// Null outside the range.
    Object* operator[](int id) const;
    std::vector<Object*> GetChilds(TagFilter tag = {}) const;
    auto begin() const { return Childs().begin(); }
    auto end() const { return Childs().end(); }

    template <class T>
    T* GetComponent(TagFilter tag = {}) const {
        for (const auto& component : Components()) {
            if (T* match = Match<T>(component.get(), tag)) return match;
        }
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& collect, TagFilter tag = {}) const {
        for (const auto& component : Components()) {
            if (T* match = Match<T>(component.get(), tag)) collect.push_back(match);
        }
    }

    template <class T>
    std::vector<T*> GetComponents(TagFilter tag = {}) const {
        std::vector<T*> collect;
        GetComponents(collect, tag);
        return collect;
    }

    /// In pre-order, descending only into children tagged `objTag`; this object's own tag is not tested.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& collect, TagFilter objTag, TagFilter compoTag) const {
        GetComponents(collect, compoTag);
        for (const Object* child : GetChilds(objTag)) child->GetComponentsInChildren(collect, objTag, compoTag);
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& collect, TagFilter tag = {}) const {
        GetComponentsInChildren(collect, {}, tag);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(TagFilter objTag, TagFilter compoTag) const {
        std::vector<T*> collect;
        GetComponentsInChildren(collect, objTag, compoTag);
        return collect;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(TagFilter tag = {}) const {
        return GetComponentsInChildren<T>(TagFilter(), tag);
    }

    /// Whether `obj` is this object or lies below it.
    bool Contains(const Object* obj) const { return obj && obj->ContainsUpward(this); }
    /// Whether `obj` is this object or lies above it.
    bool ContainsUpward(const Object* obj) const { return obj == this || (parent_ && parent_->ContainsUpward(obj)); }

    /// The ids from the top down to this object.
    std::vector<int> GetIdList(bool withoutRoot) const;
    /// Such as "/2/0"; "ROOT" for the root when `withoutRoot`.
    std::string GetPath(bool withoutRoot) const;
    static std::string IdListToPath(std::span<const int> idList);
    /// Absent for an empty or malformed path.
    static std::optional<std::vector<int>> PathToIdList(std::string_view path);

    /// The descendant at these positions; null for an empty list.
    Object* Search(std::span<const int> idList) const;
    Object* Search(std::string_view path) const;

protected:
    virtual void OnOpen(const std::any& /*objExtraData*/) {}
    virtual void OnClose() {}

private:
    template <class T>
    static T* Match(Component* component, TagFilter tag) {
        return component && (!tag || component->Tag() == *tag) ? dynamic_cast<T*>(component) : nullptr;
    }

    void ReadComponent(BinaryReader& reader, int id);
    void ReadChild(BinaryReader& reader, int id);

    const Data* sad_ = nullptr;
    std::any objExtraData_;
    Object* parent_ = nullptr;
    int id_ = -1;
    int depth_ = 0;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> childs_;
};

}  // namespace SpriteAtlas
