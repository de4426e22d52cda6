/*
 * Builds, searches and closes the tree of atlas objects. A parent allocates a child, opens it to
 * set its place in the tree, then has it read its components and its own children, so reading
 * recurses through ReadChild. Each read step runs under RunReadStep with a failure that names the
 * object's path. Child ids are positions in the parent's list, and paths such as /0/2 are chains
 * of them. Close leaves the records stored, but Components and Childs then show none.
 */
#include "atlas/object.h"

#include <algorithm>
#include <utility>

#include "atlas/context.h"
#include "atlas/read_failed_exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

namespace SpriteAtlas {

using Engine::Format;
using Failure = ReadFailedException;

namespace {

/// Digits with an optional sign, and nothing around them.
bool IsDecimal(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void Object::Open(const Data* sad, std::any objExtraData, Object* parent, int id, std::string tag) {
    // Old records are closed before their lists are cleared, and OnOpen runs last so that it finds
    // every field set.
    Close();
    components_.clear();
    childs_.clear();

    sad_ = sad;
    objExtraData_ = std::move(objExtraData);
    parent_ = parent;
    id_ = id;
    depth_ = parent ? parent->depth_ + 1 : 0;
    tag_ = std::move(tag);
    OnOpen(objExtraData_);
}

void Object::Close() {
    // A null sad_ marks a closed object, so a second Close does nothing.
    if (!std::exchange(sad_, nullptr)) return;
    parent_ = nullptr;
    for (const auto& component : components_) {
        if (component) component->Close();
    }
    for (const auto& child : childs_) child->Close();
    objExtraData_.reset();
    // Runs when the parent link and extra data are gone and everything below is closed.
    OnClose();
}

void Object::Read(BinaryReader& reader) {
    // The records are appended as they are read, so a count that the file cannot hold costs nothing before its first
    // missing record fails with the issue of that record.
    int count = 0;
    const auto readCount = [&](const char* message, int issue) {
        RunReadStep(
            [&] {
                count = reader.Read<int32_t>();
                // The loop below would take a negative count for an empty list.
                if (count < 0) throw ReadError(Format("SA_READ:BAD_COUNT:{0}", count));
            },
            [&] { return Failure(Format(message, GetPath(true)), issue); });
    };
    const auto readRecords = [&](auto read, const char* message, int issue) {
        for (int id = 0; id < count; ++id) {
            RunReadStep([&] { (this->*read)(reader, id); },
                        [&] { return Failure(Format(message, GetPath(true), id), issue, {id}); });
        }
    };

    // Both lists share `count`, so each count has to be read just before its records.
    readCount("SA_EXCEPT_OBJECT_COMPONENT_COUNT, OBJECT:{0}", Failure::IssueExceptComponentCount);
    readRecords(&Object::ReadComponent, "SA_EXCEPT_OBJECT_COMPONENT, OBJECT:{0}, COMPONENT:{1}",
                Failure::IssueExceptComponents);
    readCount("SA_EXCEPT_OBJECT_CHILD_COUNT, OBJECT:{0}", Failure::IssueExceptChildCount);
    readRecords(&Object::ReadChild, "SA_EXCEPT_OBJECT_CHILD, OBJECT:{0}, CHILD:{1}", Failure::IssueExceptChilds);
}

void Object::ReadComponent(BinaryReader& reader, int id) {
    // Counts the bytes after the type number, and serves only to skip a component of unknown type.
    const auto size = reader.Read<int32_t>();
    const Context::ComponentAllocator allocate = Context::GetComponentAllocator(reader.Read<int32_t>());
    // An unknown type leaves a null entry, so later ids still match their positions. Storing the
    // component before it is read lets Close reach it if reading fails.
    Component* component = components_.emplace_back(allocate ? allocate() : nullptr).get();
    if (!component) return reader.Skip(size);

    component->Open(this, id, reader.ReadString());
    component->Read(reader);
}

void Object::ReadChild(BinaryReader& reader, int id) {
    // Bounds the recursion: the root has depth 0, and an object at MAX_DEPTH may have no children.
    if (depth_ >= MAX_DEPTH) throw ReadError("SA_READ:TREE_TOO_DEEP");
    Object& child = *childs_.emplace_back(Context::AllocObject());
    child.Open(sad_, objExtraData_, this, id, reader.ReadString());
    child.Read(reader);
}

std::span<const std::unique_ptr<Component>> Object::Components() const {
    return std::span(components_).first(IsOpened() ? components_.size() : 0);
}

std::span<const std::unique_ptr<Object>> Object::Childs() const {
    return std::span(childs_).first(IsOpened() ? childs_.size() : 0);
}

Component* Object::GetComponent(int id) const {
    return id >= 0 && id < ComponentCount() ? components_[id].get() : nullptr;
}

Object* Object::operator[](int id) const {
    return id >= 0 && id < ChildCount() ? childs_[id].get() : nullptr;
}

std::vector<Object*> Object::GetChilds(TagFilter tag) const {
    std::vector<Object*> childs;
    for (const auto& child : Childs()) {
        if (!tag || child->tag_ == *tag) childs.push_back(child.get());
    }
    return childs;
}

std::vector<int> Object::GetIdList(bool withoutRoot) const {
    // The root's id comes first. For child 2 of child 0 under a root with id 0, the list is 0, 0,
    // 2, or 0, 2 without the root.
    std::vector<int> ids = parent_ ? parent_->GetIdList(withoutRoot) : std::vector<int>();
    if (parent_ || !withoutRoot) ids.push_back(id_);
    return ids;
}

std::string Object::GetPath(bool withoutRoot) const {
    return withoutRoot && IsRoot() ? "ROOT" : IdListToPath(GetIdList(withoutRoot));
}

std::string Object::IdListToPath(std::span<const int> idList) {
    return idList.empty() ? "" : '/' + Engine::Join("/", idList);
}

std::optional<std::vector<int>> Object::PathToIdList(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (path.starts_with('/')) path.remove_prefix(1);

    std::vector<int> ids;
    for (const auto& piece : Engine::Utf8::Split(path, "/")) {
        const auto id = IsDecimal(piece) ? Engine::TryParseNumber<int32_t>(piece) : std::nullopt;
        // One bad piece rejects the whole path, so the text ROOT from GetPath does not convert
        // back.
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

Object* Object::Search(std::span<const int> idList) const {
    // Ids start below this object: 0, 2 means child 2 of its child 0. An empty list finds nothing,
    // not the object itself.
    Object* child = idList.empty() ? nullptr : (*this)[idList.front()];
    return child && idList.size() > 1 ? child->Search(idList.subspan(1)) : child;
}

Object* Object::Search(std::string_view path) const {
    const auto ids = PathToIdList(path);
    return ids ? Search(*ids) : nullptr;
}

}  // namespace SpriteAtlas
