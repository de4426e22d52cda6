/*
 * Keeps a user's feed records in memory and mirrors them as JSON text in the preferences. Load
 * picks the user and fills the list; the methods that add or remove then write the whole list
 * back, but only if it changed. They do not look up the user again, so they work under the key of
 * the last Load.
 */
#include "content/league/feed/league_feed_caches.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/stored_json.h"
#include "foundation/time/time_extension.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

namespace {

// The null test must come first, as the others dereference the record.
bool IsDamaged(const LeagueFeed::Entity& entity) {
    return !entity || entity->createdAt < Ext::TimeExtension::MinMs || entity->createdAt > Ext::TimeExtension::MaxMs;
}

}  // namespace

void LeagueFeedCaches::Load() {
    // Must precede the read, because Key() is built from this id.
    userObjectId_ = Account::GetUserObjectId();
    cachedEntities_ = ReadCache();

    // The kind is never stored, and only its presence makes a record a notice.
    for (const Entity& entity : cachedEntities_) {
        if (LeagueFeed::IsNoticeFeed(entity->objectId)) entity->noticeType = static_cast<int>(entity->objectId);
    }
}

LeagueFeedCaches::Entities LeagueFeedCaches::ReadCache() const {
    auto entities = ReadStoredJson<Entities>(Key());
    std::erase_if(entities, &IsDamaged);
    return entities;
}

void LeagueFeedCaches::WriteCache() const {
    Engine::Preferences::SetString(Key(), Engine::ToJsonText(cachedEntities_));
}

LeagueFeedCaches::Entity LeagueFeedCaches::Get(int64_t objectId) const {
    const auto found = std::ranges::find(cachedEntities_, objectId, &Domain::Entity::LeagueFeedEntity::objectId);
    return found == end() ? nullptr : *found;
}

void LeagueFeedCaches::Add(const Entity& entity) {
    if (!Contains(entity)) AddRange({entity});
}

void LeagueFeedCaches::AddRange(const Entities& entities) {
    const size_t before = cachedEntities_.size();
    for (const Entity& entity : entities) {
        if (std::ranges::find(cachedEntities_, entity) == end()) cachedEntities_.push_back(entity);
    }
    // The list can only grow here, so comparing sizes is enough to detect a change, and a batch
    // costs one write.
    if (cachedEntities_.size() != before) WriteCache();
}

bool LeagueFeedCaches::Remove(const Entity& entity) {
    // Erases by a copy, since the argument may refer to an element of this very list, which
    // erasing would overwrite during the comparison.
    const bool removed = std::erase(cachedEntities_, Entity(entity)) > 0;
    if (removed) WriteCache();
    return removed;
}

void LeagueFeedCaches::RemoveRange(const Entities& entities) {
    const auto isListed = [&](const Entity& entity) { return std::ranges::find(entities, entity) != entities.end(); };
    if (std::erase_if(cachedEntities_, isListed) > 0) WriteCache();
}

void LeagueFeedCaches::RemoveRange(const LeagueFeed::List& feeds) {
    Entities entities;
    // Get gives null for a line that is not stored; loaded records are never null, so that entry
    // matches none of them.
    for (const auto& feed : feeds) entities.push_back(Get(feed->ObjectId()));
    RemoveRange(entities);
}

void LeagueFeedCaches::Clear() {
    // Reloads first, so that the store emptied is that of the user signed in now.
    Load();
    if (cachedEntities_.empty()) return;

    cachedEntities_.clear();
    WriteCache();
}

std::string LeagueFeedCaches::ToString() const {
    return Engine::Join("\n", cachedEntities_);
}

std::string LeagueFeedCaches::Key() const {
    return Engine::Format(cacheKey_, userObjectId_);
}

}  // namespace Program::Model::Service::Content
