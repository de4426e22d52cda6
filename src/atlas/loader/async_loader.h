#pragma once

#include <vector>

#include "atlas/context.h"
#include "atlas/loader/converter.h"
#include "toolkit/tasks/quelt_async_handler.h"

namespace SpriteAtlas::Quelt3D {

/// Turns atlas files held in memory into textures and sprites without stalling a frame: a worker thread parses them,
/// then the main thread converts one file a frame. A file that does not parse is logged and cancels the job.
class AsyncLoader : public Ext::Quelt3D::QueltAsyncHandler {
public:
    enum class Priority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

    /// Its signal is required.
    struct Input : AbstractAsyncHandler::Input {
        Priority priority = Priority::Normal;     ///< Above normal only where the system allows it.
        std::vector<std::vector<uint8_t>> bytes;  ///< One file each. Not to be changed after the start.
    };

    struct LoadedData {
        Engine::Shared<Context> context;
        Converter::Textures atlasTextures;  ///< One for each image pack.
        Converter::Sprites spriteList;      ///< One for each sprite resource.
    };

    /// Owns all that was loaded; emptied when the job fails or is cancelled.
    struct Output : AbstractAsyncHandler::Output {
        std::vector<LoadedData> loadedDatas;
    };

protected:
    Engine::Shared<AbstractAsyncHandler::Output> OnCreateOutput() override { return Engine::MakeShared<Output>(); }
    void OnStart() override;
    void OnDestroy() override;
    std::optional<SubRoutines> GetSubRoutines() override;
};

}  // namespace SpriteAtlas::Quelt3D
