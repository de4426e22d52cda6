#pragma once

#include "net/cdn/www_file.h"
#include "platform/runtime/routine.h"

/// Where a load gets its file from. Each decision leaves the handle with the step that its queue must run, or with none
/// when the load is complete or in the multiplexer's hands; it gives false when the entry is shut down.
namespace Ext::Quelt3D::Cdn::LoadSteps {

/// The cache file if it is valid, else as TryLoadFromUris.
bool TryLoadFromFile(const Engine::Shared<WWWFile::Handle>& handle);

/// The packaged copy, then the network.
bool TryLoadFromUris(const Engine::Shared<WWWFile::Handle>& handle);

/// Runs the handle's step and every step that follows from it. What a step or its callback throws is logged.
Engine::Routine Run(Engine::Shared<WWWFile::Handle> handle);

}  // namespace Ext::Quelt3D::Cdn::LoadSteps
