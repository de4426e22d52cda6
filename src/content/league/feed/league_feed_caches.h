#pragma once

#include <cstdint>
#include <string>

#include "content/league/feed/league_feed.h"

namespace Program::Model::Service::Content {

/// A set of feed records that is mirrored in the preferences, under a key of the player's own. Whatever changes the set
/// also stores it.
class LeagueFeedCaches {
public:
    using Entity = LeagueFeed::Entity;
    using Entities = LeagueFeed::Entities;

    /// `cacheKey` takes the user object id in its `{0}`.
    explicit LeagueFeedCaches(std::string cacheKey) : cacheKey_(std::move(cacheKey)) {}

    /// Takes up the records of whoever is signed in now.
    void Load();
    /// What is stored; nothing when that is damaged.
    Entities ReadCache() const;
    void WriteCache() const;
    /// Of the stored records, not of those in memory.
    int Count() const { return static_cast<int>(ReadCache().size()); }

    auto begin() const { return cachedEntities_.begin(); }
    auto end() const { return cachedEntities_.end(); }

    /// Null when there is none.
    Entity Get(int64_t objectId) const;
    bool Contains(int64_t objectId) const { return Get(objectId) != nullptr; }
    bool Contains(const Entity& entity) const { return Contains(entity->objectId); }

    /// Unless a record with its object id is there.
    void Add(const Entity& entity);
    /// These go by identity, so another record with the same object id is added too.
    void AddRange(const Entities& entities);
    bool Remove(const Entity& entity);
    void RemoveRange(const Entities& entities);

    bool Remove(int64_t objectId) { return Remove(Get(objectId)); }
    void RemoveRange(const LeagueFeed::List& feeds);
    void Clear();

    /// Leaves what is stored alone.
    void Dispose() { cachedEntities_.clear(); }
    std::string ToString() const;

private:
    std::string Key() const;

    Entities cachedEntities_;
    std::string cacheKey_;
    int64_t userObjectId_ = 0;  ///< Of the last load.
};

}  // namespace Program::Model::Service::Content
