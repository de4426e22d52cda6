#include "net/cdn/memory_cache.h"

#include "net/cdn/www_handle.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {
namespace {

using Dictionary = WWWFile::Handle::Owner;

/// Null until the first keyed load. Never destroyed: at exit the graphics driver has gone before the textures would.
std::unique_ptr<Dictionary>& RamCaches() {
    static auto* caches = new std::unique_ptr<Dictionary>;
    return *caches;
}

Shared<WWWFile::Data> Lookup(const std::string& key) {
    Dictionary::Entry entry;
    if (RamCaches()) RamCaches()->TryGetValue(key, entry);
    return entry ? entry->Value() : nullptr;
}

}  // namespace

Shared<WWWFile::Data> MemoryCache::Find(const std::string& key) {
    Shared<WWWFile::Data> data = Lookup(key);
    if (!data || !data->Shutdown()) return data;

    RamCaches()->Remove(key);
    return nullptr;
}

Shared<WWWFile::Handle> MemoryCache::Share(const std::string& key) {
    return MakeShared<WWWFile::Handle>(RamCaches()->Commit(key), RamCaches().get());
}

Shared<WWWFile::Handle> MemoryCache::Add(const std::string& key, Shared<WWWFile::Data> data) {
    if (!RamCaches()) RamCaches() = std::make_unique<Dictionary>(WWWFile::Capacity, WWWFile::MemoryCapacity);
    return MakeShared<WWWFile::Handle>(key, std::move(data), 0, RamCaches().get());
}

void MemoryCache::Weigh(const std::string& key, const Shared<WWWFile::Data>& data) {
    if (Lookup(key) == data) RamCaches()->ModifyWeight(key, data->Size());
}

void MemoryCache::CollectGarbage() {
    if (RamCaches()) RamCaches()->ClearGarbages();
}

int WWWFile::GetRamCacheRefCount(const std::string& key) {
    return RamCaches() ? RamCaches()->GetReferenceCount(key) : -1;
}

bool WWWFile::RemoveRamCache(const std::string& key) {
    return RamCaches() && RamCaches()->Remove(key);
}

void WWWFile::RemoveRamCacheAll() {
    RamCaches().reset();
}

void WWWFile::RemoveUnusedRamCacheAll() {
    if (RamCaches()) RamCaches()->RemoveUnusedAll();
}

void WWWFile::RemoveFailedRamCacheAll() {
    if (!RamCaches()) return;

    for (const Dictionary::Entry& entry : RamCaches()->GetEnumerator()) {
        if (entry->Value()->Done() && !entry->Value()->Succeed()) RamCaches()->Remove(entry->Key());
    }
}

}  // namespace Ext::Quelt3D::Cdn
