#include "server/storage/good_copies.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include <fmt/core.h>

#include "server/storage/checkup.h"
#include "server/storage/database.h"

namespace Server::GoodCopies {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Generations kept besides the newest copy.
constexpr size_t GENERATIONS = 4;
/// Between two generations kept, apart from the last.
constexpr auto GENERATION_SPACING = 1h;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.native() + std::string(suffix));
}

/// "{file}.good-" and no further suffix: a generation set aside as damaged is none.
bool IsGeneration(const fs::path& candidate, const fs::path& file) {
    const std::string prefix = file.filename().string() + ".good-";
    const std::string name = candidate.filename().string();
    return name.starts_with(prefix) && name.find('.', prefix.size()) == name.npos;
}

std::vector<fs::path> Generations(const fs::path& file) {
    std::vector<fs::path> found;
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (IsGeneration(entry.path(), file) && entry.is_regular_file(error)) found.push_back(entry.path());
    }
    const auto madeAt = [](const fs::path& copy) {
        std::error_code ignored;
        return fs::last_write_time(copy, ignored);
    };
    std::ranges::sort(found, std::greater{}, madeAt);
    return found;
}

/// The name that the copy `good` keeps as a generation, after the local time when it was made.
fs::path GenerationName(const fs::path& file, const fs::path& good) {
    const auto made = std::chrono::file_clock::to_sys(fs::last_write_time(good));
    const std::time_t time =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(made));
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    const std::string name(stamp, std::strftime(stamp, sizeof stamp, ".good-%Y-%m-%d-%H%M%S", &local));

    fs::path target = WithSuffix(file, name);
    for (int twin = 2; fs::exists(target); ++twin) target = WithSuffix(file, name + "-" + std::to_string(twin));
    return target;
}

/// Keeps the last generation, and then each that is an hour older than the one kept before it.
void Prune(const fs::path& file) {
    std::optional<fs::file_time_type> lastKept;
    size_t kept = 0;
    for (const fs::path& generation : Generations(file)) {
        std::error_code error;
        const fs::file_time_type made = fs::last_write_time(generation, error);
        if (error) continue;
        if (kept < GENERATIONS && (!lastKept || *lastKept - made >= GENERATION_SPACING)) {
            lastKept = made;
            ++kept;
        } else {
            std::error_code ignored;  // One left over is tried again after the next copy.
            fs::remove(generation, ignored);
        }
    }
}

}  // namespace

std::vector<fs::path> Of(const fs::path& file) {
    std::vector<fs::path> copies;
    if (const fs::path good = WithSuffix(file, ".good"); fs::exists(good)) copies.push_back(good);
    std::ranges::move(Generations(file), std::back_inserter(copies));
    return copies;
}

bool Make(Database& database, const fs::path& file) {
    const fs::path good = WithSuffix(file, ".good");
    const fs::path fresh = WithSuffix(good, ".new");
    try {
        database.CopyTo(fresh);
        if (const std::string damage = CheckCopy(fresh); !damage.empty())
            throw std::runtime_error("the copy is not whole: " + damage);

        if (fs::exists(good)) fs::rename(good, GenerationName(file, good));
        fs::rename(fresh, good);
        Prune(file);
        return true;
    } catch (const std::exception& error) {
        std::error_code ignored;
        if (!fs::is_directory(fresh, ignored)) fs::remove(fresh, ignored);
        fmt::print(stderr, "SERVER:COPY_FAILED:{}, {}\n", good.string(), error.what());
        return false;
    }
}

}  // namespace Server::GoodCopies
