// What a frame in which a setting changes costs the main thread: the change and the hand-over at the frame's end,
// whose write runs on a thread of its own; beside it, the same write made at once, as a frame would pay for it.
//
//     build/release/velmarto-microbench --benchmark_filter=Preferences

#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences::SetInt;

/// A data folder on the disk of the build, where a sync costs what it costs the player, with a few dozen values.
class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("velmarto-bench-" + std::to_string(getpid()))) {
        Engine::Folders::Open(path_);
        Engine::Preferences::Reload();
        for (int key = 0; key < 40; ++key) SetInt("key." + std::to_string(key), key);
        Engine::Preferences::Save();
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    fs::path path_;
};

void PreferencesFrameWithAChange(benchmark::State& state) {
    const Folder folder;
    int value = 0;
    for (auto _ : state) {
        SetInt("level", ++value);
        Engine::World::On(Engine::World::Phase::Draw)();
    }
    Engine::Preferences::Save();
}

void PreferencesSavedWithinTheFrame(benchmark::State& state) {
    const Folder folder;
    int value = 0;
    for (auto _ : state) {
        SetInt("level", ++value);
        Engine::Preferences::Save();
    }
}

BENCHMARK(PreferencesFrameWithAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreferencesSavedWithinTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
