#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/events/broadcast_manager.h"

namespace Ext::Event {

/// Process-wide broadcast from a key to all of its receivers. Main thread only; receivers may call back in.
///
/// Receivers stand in named groups, so that an owner can drop or rename all of its subscriptions at once. A key or a
/// group exists from its first receiver to its last. `V` is the receivers' parameter type and may be a `const T&`.
template <typename K, typename V>
class BroadcastTunnel {
public:
    using Manager = BroadcastManager<V>;
    using Receiver = typename Manager::Receiver;

    /// Does nothing when an equal receiver has the key already.
    static void Add(const K& key, const Receiver& receiver, const std::string& groupId = {}) {
        AddManager(key, groupId).Add(receiver);
    }

    static void Adds(const K& key, std::span<const Receiver> receivers, const std::string& groupId = {}) {
        Manager& manager = AddManager(key, groupId);
        for (const Receiver& receiver : receivers) manager.Add(receiver);
    }

    static bool Remove(const K& key, const Receiver& receiver, const std::string& groupId = {}) {
        const auto manager = GetManager(key, groupId);
        if (!manager) return false;

        const bool removed = manager->Remove(receiver);
        if (manager->IsEmpty()) RemoveAllByKey(key, groupId);
        return removed;
    }

    static bool RemoveAllByKey(const K& key, const std::string& groupId = {}) {
        const auto manager = GetManager(key, groupId);
        if (!manager) return false;

        Group& group = *GetGroup(groupId);
        group.erase(key);
        if (group.empty()) RemoveGroup(groupId);
        manager->Clear();
        return true;
    }

    static void RemoveAllByGroup(const std::string& groupId) { RemoveGroup(groupId); }

    static void RemoveAll() {
        for (const std::string& groupId : GetGroupIds().value_or(std::vector<std::string>{})) RemoveGroup(groupId);
    }

    /// Delivers `arg` at once, or after the running dispatch when one of this key's own receivers calls.
    static void Notify(const K& key, const typename Manager::Argument& arg, const std::string& groupId = {}) {
        // Held here, because a receiver may remove the key.
        if (const auto manager = GetManager(key, groupId)) manager->DoNotify(arg);
    }

    /// Moves a group under a new id, dropping any group that had that id.
    static void ChangeGroup(const std::string& groupId, const std::string& newGroupId) {
        if (groupId == newGroupId || !GetGroup(groupId)) return;

        Group group = TakeGroup(groupId);
        RemoveGroup(newGroupId);
        Groups().emplace(newGroupId, std::move(group));
    }

    /// Absent when there is no group.
    static std::optional<std::vector<std::string>> GetGroupIds() {
        if (Groups().empty()) return std::nullopt;

        std::vector<std::string> ids;
        for (const auto& [id, group] : Groups()) ids.push_back(id);
        return ids;
    }

private:
    using Group = std::unordered_map<K, std::shared_ptr<Manager>>;

    /// Never destroyed, since other process-wide objects unsubscribe from their destructors.
    static tsl::ordered_map<std::string, Group>& Groups() {
        static auto* groups = new tsl::ordered_map<std::string, Group>;
        return *groups;
    }

    static Group* GetGroup(const std::string& groupId) {
        auto found = Groups().find(groupId);
        return found == Groups().end() ? nullptr : &found.value();
    }

    static Group& AddGroup(const std::string& groupId) { return Groups()[groupId]; }

    static Group TakeGroup(const std::string& groupId) {
        Group group = std::move(*GetGroup(groupId));
        Groups().erase(groupId);
        return group;
    }

    static void RemoveGroup(const std::string& groupId) {
        if (!GetGroup(groupId)) return;
        for (const auto& [key, manager] : TakeGroup(groupId)) manager->Clear();
    }

    static std::shared_ptr<Manager> GetManager(const K& key, const std::string& groupId) {
        const Group* group = GetGroup(groupId);
        if (!group) return nullptr;

        const auto found = group->find(key);
        return found == group->end() ? nullptr : found->second;
    }

    static Manager& AddManager(const K& key, const std::string& groupId) {
        auto& manager = AddGroup(groupId)[key];
        if (!manager) manager = std::make_shared<Manager>();
        return *manager;
    }
};

}  // namespace Ext::Event
