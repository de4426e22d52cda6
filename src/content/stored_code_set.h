#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

/// Marks such as "new" or "seen": a set of codes that each user has in the preferences, as a JSON array.
/// A change is stored at once, and what changes nothing stores nothing.
class StoredCodeSet {
public:
    /// A user's key is the prefix and the user's object id.
    explicit StoredCodeSet(std::string keyPrefix) : keyPrefix_(std::move(keyPrefix)) {}

    int Count() const { return static_cast<int>(codes_.size()); }
    bool Contains(int64_t code) const { return codes_.contains(code); }

    /// Becomes those of the user's stored codes that `keep` accepts, and stores them again. A damaged entry is empty.
    void Load(int64_t userObjectId, const Engine::Delegate<bool(int64_t code)>& keep);

    void Add(int64_t userObjectId, const std::vector<int64_t>& codes);
    void Remove(int64_t userObjectId, const std::vector<int64_t>& codes);
    void RemoveAll(int64_t userObjectId);

private:
    std::string KeyOf(int64_t userObjectId) const { return keyPrefix_ + std::to_string(userObjectId); }
    std::vector<int64_t> Read(int64_t userObjectId) const;
    void Write(int64_t userObjectId) const;

    std::string keyPrefix_;
    Engine::OrderedSet<int64_t> codes_;
};

}  // namespace Program::Model::Service::Content
