/*
 * Reads a content sheet as text, preferring the downloaded copy in the document folder and falling
 * back to the one built into the resources.
 */
#include "core/app/built_in_sheets.h"

#include "core/storage/app_storage.h"
#include "foundation/io/storage.h"
#include "platform/engine/scene/resources.h"
#include "platform/runtime/format.h"

using namespace Engine;
namespace Storage = Ext::IO::Storage;

namespace Program::Model::Service::Implement {

std::string BuiltInSheet::ReadText() const {
    const std::string path = Core::AppStorage::FolderDocument().Combine({"data/", name, ".d"});

    // The storage logs a failed read as a warning.
    std::string downloaded;
    // The existence test keeps a sheet that was never downloaded from logging a warning. A failed
    // read falls through to the built-in copy.
    if (Storage::Exists(path) && Storage::ReadAllText(path, downloaded) == Storage::OK) return downloaded;
    return ReadBuiltInText();
}

std::string BuiltInSheet::ReadBuiltInText() const {
    if (auto builtIn = Resources::LoadText(resourceName)) return *std::move(builtIn);
    throw NullError(Format("there is no built-in sheet {0}", resourceName));
}

}  // namespace Program::Model::Service::Implement
