#pragma once

#include <array>

#include "net/contents/bundle.h"
#include "net/contents/pipeline_step.h"

namespace Program::Model::Service::Pipeline {

/// What the CDN says of the content: the common bundle, then that of the build's store channel.
struct BundleSet {
    static constexpr size_t COUNT = 2;

    BundleSet();

    std::array<Asset::Bundle, COUNT> bundles;
    std::array<int, COUNT> bundleVers{};
    SheetMap sheets;

    /// Remembers the versions as those of the last completed run.
    void StoreVersions() const;
    bool DiffersFromStored() const;
};

/// Downloads `bundleVers`. A text that is no number is logged, and leaves its version as it was.
Engine::Routine OpenVersion(StepContext context, Engine::Shared<BundleSet> set);

/// Reads the bundles' maps into `sheets`, from the cache where their version has not changed.
Engine::Routine OpenBundle(StepContext context, Engine::Shared<BundleSet> set);

}  // namespace Program::Model::Service::Pipeline
