/*
 * Keeps one fault for each target under a mutex, which Take gives up while a stalled request
 * sleeps. Every change to the map wakes the sleepers, which then look again at their own target.
 */
#include "server/http/faults.h"

namespace Server {

bool Names(std::string_view target, std::string_view path) {
    return target.ends_with('/') ? path.find(target) != path.npos : path.ends_with(target);
}

void FaultPlan::Set(const std::string& target, Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_.insert_or_assign(target, std::move(fault));
    cleared_.notify_all();
}

void FaultPlan::Clear(const std::string& target) {
    const std::lock_guard lock(mutex_);
    faults_.erase(target);
    cleared_.notify_all();
}

void FaultPlan::ClearAll() {
    const std::lock_guard lock(mutex_);
    faults_.clear();
    cleared_.notify_all();
}

std::optional<Fault> FaultPlan::Take(std::string_view path) {
    std::unique_lock lock(mutex_);
    // The first match in key order wins, and a used-up fault is passed over though it stays in the
    // map.
    const auto found = std::ranges::find_if(
        faults_, [&](const auto& entry) { return entry.second.remaining > 0 && Names(entry.first, path); });
    if (found == faults_.end()) return std::nullopt;

    --found->second.remaining;
    if (found->second.kind != Fault::Kind::Stall) return found->second;

    // The target is copied because its entry may be erased during the wait.
    cleared_.wait(lock, [this, target = found->first] {
        return !faults_.contains(target) || faults_.at(target).kind != Fault::Kind::Stall;
    });
    return std::nullopt;
}

}  // namespace Server
