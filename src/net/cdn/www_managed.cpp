/*
 * Maps each target to its one unfinished load. Load first drops a pending load of another address,
 * then starts the new one with a callback wrapped by Unregistering, which removes the map entry
 * when the load ends. Cancelling runs callbacks too, so entries leave the map before their handles
 * are cancelled.
 */
#include "net/cdn/www_managed.h"

#include <unordered_map>

#include "net/cdn/memory_cache.h"
#include "net/cdn/www_handle.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn::WWWManaged {
namespace {

using Handle = WWWFile::Handle;

constexpr uint32_t OPTIONS = WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE | WWWFile::OPTION_AUTO_DELETE;

/// Never destroyed, like the memory cache that its handles point into.
std::unordered_map<Target, Shared<Handle>>& Pending() {
    static auto* pending = new std::unordered_map<Target, Shared<Handle>>;
    return *pending;
}

WWWFile::OnResultCallback Unregistering(Target target, WWWFile::OnResultCallback callback) {
    return [target, callback = std::move(callback)](const Shared<Handle>& handle) {
        // The entry goes before the callback runs, since that may load for the same target again.
        // The comparison spares a newer load that has taken the target meanwhile.
        if (GetHandle(target) == handle) Pending().erase(target);
        callback(handle);
    };
}

}  // namespace

Shared<Handle> Load(Target target, WWWFile::ResourceType type, const Shared<WWWFile::Path>& path,
                    WWWFile::OnResultCallback callback) {
    if (!path) return nullptr;

    if (Shared<Handle> pending = CancelWithDifferent(target, path)) {
        pending->SetCallback(Unregistering(target, std::move(callback)));
        return pending;
    }

    Shared<Handle> handle = WWWFile::Load(type, path->NetworkUri(), path, OPTIONS, WWWFile::ORDER::Default,
                                          Unregistering(target, std::move(callback)));
    // A load answered from memory has already called back, so nothing would remove an entry made
    // now. That callback may also have registered a newer load, which must not be overwritten.
    if (!handle->Value()->Done()) Pending()[target] = handle;
    return handle;
}

Shared<Handle> LoadFromRam(const Shared<WWWFile::Path>& path) {
    const auto cached = MemoryCache::Find(path->NetworkUri());
    // An entry that only stores its file has no object to give. The path must not be null here.
    if (!cached || cached->HasOption(WWWFile::OPTION_NO_LOAD)) return nullptr;
    return WWWFile::LoadFrom_Ram(path->NetworkUri());
}

bool Cancel(Target target) {
    const auto entry = Pending().extract(target);
    if (entry) entry.mapped()->Cancel();
    return !entry.empty();
}

Shared<Handle> CancelWithDifferent(Target target, const Shared<WWWFile::Path>& path) {
    Shared<Handle> pending = GetHandle(target);
    // A handle that its holder has cancelled is no longer valid and is not reused, even for the
    // same address. A null path matches nothing, so it cancels whatever is pending.
    if (pending && pending->Valid() && path && pending->Key() == path->NetworkUri()) return pending;

    Cancel(target);
    return nullptr;
}

Shared<Handle> GetHandle(Target target) {
    const auto entry = Pending().find(target);
    return entry != Pending().end() ? entry->second : nullptr;
}

void Clear() {
    // The map is moved out first, because callbacks run by Cancel may add or erase entries and
    // would upset the iteration.
    for (const auto& [target, handle] : std::exchange(Pending(), {})) handle->Cancel();
    Pending().clear();
}

}  // namespace Ext::Quelt3D::Cdn::WWWManaged
