/*
 * Keeps one user's codes in memory and writes the whole set back under that user's key after a
 * change. Load must come first, with the same user id as the later calls, because codes_ does not
 * record whose codes it holds and Write stores them under whatever id it is given.
 */
#include "content/stored_code_set.h"

#include "content/stored_json.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

void StoredCodeSet::Load(int64_t userObjectId, const Engine::Delegate<bool(int64_t)>& keep) {
    codes_.clear();
    for (const int64_t code : Read(userObjectId)) {
        if (keep(code)) codes_.insert(code);
    }
    Write(userObjectId);
}

void StoredCodeSet::Add(int64_t userObjectId, const std::vector<int64_t>& codes) {
    const int before = Count();
    codes_.insert(codes.begin(), codes.end());
    // Inserting can only grow the set, so an equal count means that every code was already there.
    if (Count() != before) Write(userObjectId);
}

void StoredCodeSet::Remove(int64_t userObjectId, const std::vector<int64_t>& codes) {
    const int before = Count();
    for (const int64_t code : codes) codes_.erase(code);
    if (Count() != before) Write(userObjectId);
}

void StoredCodeSet::RemoveAll(int64_t userObjectId) {
    if (codes_.empty()) return;

    codes_.clear();
    Write(userObjectId);
}

std::vector<int64_t> StoredCodeSet::Read(int64_t userObjectId) const {
    return ReadStoredJson<std::vector<int64_t>>(KeyOf(userObjectId));
}

void StoredCodeSet::Write(int64_t userObjectId) const {
    Engine::Preferences::SetString(KeyOf(userObjectId), Engine::ToJsonText(codes_));
}

}  // namespace Program::Model::Service::Content
