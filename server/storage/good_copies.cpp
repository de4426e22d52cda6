#include "server/storage/good_copies.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/core.h>

#include "server/storage/checkup.h"
#include "server/storage/database.h"

namespace Server::GoodCopies {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Start copies kept, each with the copy before it: this run's and those of the two runs before it. Each start of the
/// game signs in, which is a change, so a player who starts it again and again soon after a loss still has a copy
/// from before it.
constexpr size_t START_COPIES = 3;
/// The first copy of each of this many hours, and days, that hold one.
constexpr size_t HOURS = 2;
constexpr size_t DAYS = 2;

constexpr std::string_view START_TAG = "-start";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.native() + std::string(suffix));
}

std::string GenerationPrefix(const fs::path& file) {
    return file.filename().string() + ".good-";
}

/// "{file}.good-" and no further suffix: a generation set aside as damaged is none.
bool IsGeneration(const fs::path& candidate, const fs::path& file) {
    const std::string prefix = GenerationPrefix(file);
    const std::string name = candidate.filename().string();
    return name.starts_with(prefix) && name.find('.', prefix.size()) == name.npos;
}

struct Generation {
    fs::path path;
    fs::file_time_type made;
    bool start = false;  ///< It held the saved game as a start found it.
};

/// The newest first.
std::vector<Generation> Generations(const fs::path& file) {
    std::vector<Generation> found;
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const size_t prefix = GenerationPrefix(file).size();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!IsGeneration(entry.path(), file) || !entry.is_regular_file(error)) continue;
        const fs::file_time_type made = fs::last_write_time(entry.path(), error);
        if (error) continue;
        const bool start = entry.path().filename().string().find(START_TAG, prefix) != std::string::npos;
        found.push_back({entry.path(), made, start});
    }
    std::ranges::sort(found, std::greater{}, &Generation::made);
    return found;
}

std::tm LocalTime(fs::file_time_type time) {
    const auto made =
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(made);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int64_t DayOf(fs::file_time_type time) {
    const std::tm local = LocalTime(time);
    return int64_t{local.tm_year} * 400 + local.tm_yday;
}

int64_t HourOf(fs::file_time_type time) {
    return DayOf(time) * 24 + LocalTime(time).tm_hour;
}

/// The name that the copy `good` keeps as a generation, after the local time when it was made.
fs::path GenerationName(const fs::path& file, const fs::path& good, bool start) {
    const std::tm local = LocalTime(fs::last_write_time(good));
    char stamp[32];
    std::string name(stamp, std::strftime(stamp, sizeof stamp, ".good-%Y-%m-%d-%H%M%S", &local));
    if (start) name += START_TAG;

    fs::path target = WithSuffix(file, name);
    for (int twin = 2; fs::exists(target); ++twin) target = WithSuffix(file, name + "-" + std::to_string(twin));
    return target;
}

/// Marks the newest start copies, and the copy before each: the last of the run before, which a start from a
/// database that lost rows replaces.
void KeepStartCopies(const std::vector<Generation>& found, std::vector<bool>& keep) {
    size_t count = START_COPIES;
    for (size_t index = 0; index < found.size() && count > 0; ++index) {
        if (!found[index].start) continue;
        keep[index] = true;
        if (index + 1 < found.size()) keep[index + 1] = true;
        --count;
    }
}

/// Marks the oldest generation of each of the newest `count` periods that hold one. A later copy of the same period
/// never takes its place, so it outlives any run of copies after it until its period is no longer among the last.
void KeepFirstOfPeriods(const std::vector<Generation>& found, std::vector<bool>& keep, size_t count,
                        int64_t (*periodOf)(fs::file_time_type)) {
    std::optional<int64_t> period;
    std::optional<size_t> first;
    for (size_t index = 0; index < found.size(); ++index) {
        const int64_t current = periodOf(found[index].made);
        if (current != period) {
            if (first) keep[*first] = true;
            first.reset();
            if (count-- == 0) return;
            period = current;
        }
        first = index;
    }
    if (first) keep[*first] = true;
}

void Prune(const fs::path& file) {
    const std::vector<Generation> found = Generations(file);
    std::vector<bool> keep(found.size(), false);
    if (!found.empty()) keep.front() = true;
    KeepStartCopies(found, keep);
    KeepFirstOfPeriods(found, keep, HOURS, HourOf);
    KeepFirstOfPeriods(found, keep, DAYS, DayOf);

    for (size_t index = 0; index < found.size(); ++index) {
        std::error_code ignored;  // One left over is tried again after the next copy.
        if (!keep[index]) fs::remove(found[index].path, ignored);
    }
}

bool SameBytes(const fs::path& one, const fs::path& other) {
    if (fs::file_size(one) != fs::file_size(other)) return false;
    std::ifstream first(one, std::ios::binary), second(other, std::ios::binary);
    return first && second &&
           std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second));
}

fs::file_time_type FileTime(int64_t milliseconds) {
    return std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds)));
}

}  // namespace

std::vector<fs::path> Of(const fs::path& file) {
    std::vector<fs::path> copies;
    if (const fs::path good = WithSuffix(file, ".good"); fs::exists(good)) copies.push_back(good);
    for (Generation& generation : Generations(file)) copies.push_back(std::move(generation.path));
    return copies;
}

fs::path Staged(const fs::path& file) {
    return WithSuffix(file, ".good.new");
}

void AdoptStaged(const fs::path& file) {
    const fs::path good = WithSuffix(file, ".good");
    const fs::path staged = Staged(file);
    // SQLite's journal beside it: the copy was still being written.
    const fs::path journal = WithSuffix(staged, "-journal");
    std::error_code error;
    if (fs::symlink_status(staged, error).type() != fs::file_type::regular) return;  // Not one of ours to remove.

    try {
        const bool newer = !fs::exists(good) || fs::last_write_time(good) < fs::last_write_time(staged);
        if (newer && !fs::exists(journal) && CheckCopy(staged).empty()) {
            if (fs::exists(good)) fs::rename(good, GenerationName(file, good, /*start=*/false));
            fs::rename(staged, good);
            fmt::print(stderr, "SERVER:COPY_ADOPTED:{}, whole but left by a copy that was cut off at its rename\n",
                       staged.string());
            return;
        }
    } catch (const std::exception& failure) {
        // Whatever could not be read or renamed is no copy to count on; the next copy writes over it.
        fmt::print(stderr, "SERVER:COPY_FAILED:{}, {}\n", staged.string(), failure.what());
    }
    fs::remove(staged, error);
    fs::remove(journal, error);
}

bool Make(Database& database, const fs::path& file, Run& run) {
    const fs::path good = WithSuffix(file, ".good");
    const fs::path fresh = Staged(file);
    const bool atStart = !run.started;
    try {
        const bool hadGood = fs::exists(good);
        const fs::file_time_type newest = hadGood ? fs::last_write_time(good) : fs::file_time_type::min();
        run.started = true;

        database.CopyTo(fresh);
        if (const std::string damage = CheckCopy(fresh); !damage.empty())
            throw std::runtime_error("the copy is not whole: " + damage);
        if (hadGood && SameBytes(fresh, good)) {
            // Nothing changed since: the copies stay as they are, and keep their dates.
            fs::remove(fresh);
            if (atStart) run.startCopyIsNewest = true;
            return true;
        }

        fs::last_write_time(fresh, hadGood ? std::max(FileTime(run.clock()), newest + 1ms) : FileTime(run.clock()));
        if (hadGood) fs::rename(good, GenerationName(file, good, /*start=*/!atStart && run.startCopyIsNewest));
        fs::rename(fresh, good);
        run.startCopyIsNewest = atStart;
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
