#pragma once

#include "net/contents/bundle_steps.h"

/// The steps that hand their work to somebody else.
namespace Program::Model::Service::Pipeline {

/// Hears of the failure that asks for a newer application, before the step fails with it.
using OnClientUpdated = Engine::Delegate<void(const Asset::ClientUpdatedException&)>;

/// Fills the registries from the set's sheets, which it then forgets.
Engine::Routine OpenSheets(StepContext context, Engine::Shared<BundleSet> set);
Engine::Routine OpenServiceContents(StepContext context, OnClientUpdated onClientUpdated);
Engine::Routine OpenPostServiceContents(StepContext context, OnClientUpdated onClientUpdated);

/// Deletes what older versions of the game left on disk. It cannot fail.
Engine::Routine RemoveOldContent(StepContext context);

}  // namespace Program::Model::Service::Pipeline
