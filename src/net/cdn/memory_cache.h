#pragma once

#include <string>

#include "net/cdn/www_file.h"

/// The loader's entries by key. One that no handle holds stays until its room is needed.
namespace Ext::Quelt3D::Cdn::MemoryCache {

/// Null when there is none. An entry that was shut down will never end, and is dropped here.
Engine::Shared<WWWFile::Data> Find(const std::string& key);

/// A further handle on the entry under `key`, which must be there.
Engine::Shared<WWWFile::Handle> Share(const std::string& key);

/// The first handle on a new entry. Throws when the cache is full of entries in use.
Engine::Shared<WWWFile::Handle> Add(const std::string& key, Engine::Shared<WWWFile::Data> data);

/// Takes a finished entry's size into account, if it is still the one under `key`.
void Weigh(const std::string& key, const Engine::Shared<WWWFile::Data>& data);

/// Releases the entries of the handles that have been destroyed.
void CollectGarbage();

}  // namespace Ext::Quelt3D::Cdn::MemoryCache
