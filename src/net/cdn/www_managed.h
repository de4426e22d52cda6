#pragma once

#include "net/cdn/www_file.h"
#include "platform/runtime/ref.h"

/// Keeps at most one pending load for each target, so that a recycled cell never gets its predecessor's picture.
namespace Ext::Quelt3D::Cdn::WWWManaged {

/// Only its identity counts.
using Target = const Engine::Tracked*;

/// Cancels the target's pending load of another address. One of the same address is kept, and gets this callback in
/// place of its own. Null for a null path.
Engine::Shared<WWWFile::Handle> Load(Target target, WWWFile::ResourceType type,
                                     const Engine::Shared<WWWFile::Path>& path, WWWFile::OnResultCallback callback);

/// Null unless the memory cache holds, or is loading, the path's object.
Engine::Shared<WWWFile::Handle> LoadFromRam(const Engine::Shared<WWWFile::Path>& path);

/// False when the target has no pending load.
bool Cancel(Target target);

/// The target's pending load if it is one of this path; any other is cancelled.
Engine::Shared<WWWFile::Handle> CancelWithDifferent(Target target, const Engine::Shared<WWWFile::Path>& path);

/// The pending load, or null.
Engine::Shared<WWWFile::Handle> GetHandle(Target target);

/// Cancels every pending load.
void Clear();

}  // namespace Ext::Quelt3D::Cdn::WWWManaged
