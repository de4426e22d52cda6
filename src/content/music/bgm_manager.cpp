/*
 * Chooses menu music, starts it in the player and follows it until it ends. Play checks that the
 * audio is available, starts it and then records it in the one shared Status, from which the
 * getters read. PlayRandom draws rows from a shuffled order until Play accepts one. Update has to
 * run regularly, since it alone notices that a piece has ended, and then either completes a fading
 * stop or starts the next piece. The state has no lock, so the calls are expected on one thread.
 */
#include "content/music/bgm_manager.h"

#include "audio/players/bgm_player.h"
#include "content/music/music.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "core/observer/observer.h"
#include "core/storage/app_storage.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "foundation/models/sequential_model.h"
#include "net/cdn/www_path.h"
#include "net/records/composer_data.h"
#include "net/records/music_data.h"

namespace Program::Model::Service::Content {

using Ext::Quelt3D::Cdn::WWWFile;
using Vrin::Wrapper::BasePaths;
using Vrin::Wrapper::BgmPlayer;

namespace {

using Row = BgmManager::Row;
using OrderedRows = MVC::SequentialModel<Domain::Asset::MusicData>;

// A config key with its fallback. Read asks Config on each call, so a changed setting applies from
// the next use.
struct Setting {
    int64_t id;
    double defaultValue;

    float Read() const { return static_cast<float>(Config::GetDouble(id, defaultValue)); }
};

constexpr Setting VOLUME{1013001, 0.7};
constexpr Setting CHANGE_FADE{1013002, 0.5};
constexpr Setting PAUSE_FADE{1013003, 0.5};
constexpr Setting RESUME_FADE{1013004, 2};

// A default Status means that there is no current piece. isPlaying stays true while a stop is
// fading out, with isStopWithFO set beside it, so that Update can see the fade end.
struct Status {
    Row musicData;
    BgmManager::FilePath audioPath;
    int audioFolderType = -1;
    std::string audioName;
    bool isPreview = false;
    bool isPlaying = false;
    bool isStopWithFO = false;
    bool isSoloMode = false;
};

/// The positions of a list in shuffled passes, so that none comes again before all have come.
class RandomOrder {
public:
    int Next(int count) {
        // Shuffles again when a pass is used up, when Clear has emptied the indexes, or when the
        // list has changed size. With three pieces, a pass may give 2, 0, 1, and the fourth call
        // starts a new one. The count must be above zero, or there is no index to return.
        if (counter_ >= indexes_.size() || std::ssize(indexes_) != count) {
            indexes_ = Ext::Collection::ArrayExtension::ToIndexArrayWithRandom(count);
            counter_ = 0;
        }
        return indexes_[counter_++];
    }

    void Clear() { indexes_.clear(); }

private:
    std::vector<int> indexes_;
    size_t counter_ = 0;
};

Status& Current() {
    static Status status;
    return status;
}

RandomOrder& Order() {
    static RandomOrder order;
    return order;
}

BgmManager::FilePath AudioPathOf(const Row& music) {
    return WWWFile::Path::From(
        Core::AppStorage::ToAudioPath(music->audio, Music::Dirname(), std::to_string(music->code)));
}

std::string ComposerNameOf(const Row& music) {
    // Reads the composer's row rather than the Composer service, which may not be open yet.
    const auto composer = MVC::Model<int64_t, Domain::Asset::ComposerData>::Get(music->composerId);
    return composer ? Locale::Get(composer->name) : "UNKNOWN";
}

/// Whether the manager plays that file, and is not fading it out to a stop.
bool GoesOn(int folderType, const std::string& name) {
    // The manager's own flag is tested first, so an empty status never reaches the player. A piece
    // that is fading out to a stop does not count, which lets Play start it anew.
    return Current().isPlaying && BgmPlayer::IsPlaying(folderType, name) &&
           BgmPlayer::GetFadeAction(folderType, name) != BgmPlayer::FadeAction::Stop;
}

/// Fades every other piece out.
bool StartPlayer(const Status& wanted) {
    const auto start = [&](float from, float to, float fadeIn, float fadeOut, float nextTerm) {
        // Only a solo piece loops. Any other has to end, because its end is what makes Update
        // choose the next one.
        return BgmPlayer::PlaySingle(wanted.audioFolderType, wanted.audioName, /*useBaseFolder=*/true,
                                     /*streaming=*/true, /*loop=*/wanted.isSoloMode, VOLUME.Read(), from, to, fadeIn,
                                     fadeOut, nextTerm, CHANGE_FADE.Read(), /*force=*/false) != nullptr;
    };

    const auto& row = *wanted.musicData;
    return wanted.isPreview ? start(row.previewStart, row.previewEnd, row.previewFI, row.previewFO, row.previewNextTerm)
                            : start(row.bgmStart, row.bgmEnd, row.bgmFI, row.bgmFO, row.bgmNextTerm);
}

}  // namespace

void BgmManager::Reset() {
    // Stop reads the folder and name from the status, so it must come before the status is
    // cleared.
    Stop(true);
    ClearStatus();
    if (OrderedRows::IsOpened()) return;

    OrderedRows::Open(1);
    // The comparison yields 1, 0 or -1 without a subtraction of the indexes, which could overflow:
    // for 5 and 2 it is 1 - 0 = 1.
    OrderedRows::Setup(MVC::Model<int64_t, Domain::Asset::MusicData>::Values(), 0, nullptr,
                       [](const Row& x, const Row& y) { return (x->index > y->index) - (x->index < y->index); });
}

bool BgmManager::Play(const Row& music, bool solo, bool isPreview) {
    const BasePaths* folders = BgmPlayer::GetBasePaths();
    const FilePath path = music ? AudioPathOf(music) : nullptr;
    // Leaves before the status is touched, so a refused request does not disturb the current
    // piece.
    if (!folders || !IsAvailable(path)) return false;

    const std::string uri = path->FileInstalledUri();
    // The player knows a piece by its base folder and its file name, so the installed address is
    // split into these two.
    Status wanted{.musicData = music,
                  .audioPath = path,
                  .audioFolderType = folders->Find(uri),
                  .audioName = BasePaths::GetFilenameWithoutDirectory(uri),
                  .isPreview = isPreview,
                  .isPlaying = true,
                  .isSoloMode = solo};
    // The recorded solo and preview flags stay as they were, whatever this call asked for.
    if (GoesOn(wanted.audioFolderType, wanted.audioName)) return true;

    // Cleared before the start, so that a failed start leaves no current piece behind.
    ClearStatus();
    if (solo) Order().Clear();
    if (!StartPlayer(wanted)) return false;

    // Recorded before the notice goes out, because MusicTexts reads the current status.
    Current() = std::move(wanted);
    Core::Observer::Notify("bgm.play", MusicTexts());
    return true;
}

bool BgmManager::PlayRandom(bool solo, bool isPreview) {
    if (GoesOn(Current().audioFolderType, Current().audioName)) return true;

    const auto list = OrderedRows::GetCollection(0);
    if (!list) return false;

    // The number of draws is limited to the size of the list, so a list with nothing to play ends
    // in false instead of an endless search.
    for (int tries = 0; tries < list->Count(); ++tries) {
        const Row music = list->At(Order().Next(list->Count()));
        if (music->useBgm == 1 && Play(music, solo, isPreview)) return true;
    }
    return false;
}

bool BgmManager::Stop(bool force) {
    // Happens even when nothing is playing, so the next random piece comes from a new shuffle.
    Order().Clear();

    Status& status = Current();
    if (!status.isPlaying) return false;

    // A forced stop ends here. A fading one keeps isPlaying set until Update finds the player
    // silent.
    status.isPlaying = !force;
    status.isStopWithFO = !force;
    return BgmPlayer::Stop(status.audioFolderType, status.audioName, force ? 0 : CHANGE_FADE.Read());
}

void BgmManager::Pause(bool fade) {
    // Acts on everything in the player, not just the current piece, and leaves the status as it
    // is.
    BgmPlayer::PauseAll(fade ? PAUSE_FADE.Read() : 0);
}

void BgmManager::Resume(bool fade) {
    BgmPlayer::ResumeAll(fade ? RESUME_FADE.Read() : 0);
}

void BgmManager::Update() {
    Status& status = Current();
    if (!status.isPlaying || BgmPlayer::IsPlaying(status.audioFolderType, status.audioName)) return;

    // The silence was asked for, so no next piece is started.
    if (status.isStopWithFO) {
        status.musicData = nullptr;
        status.isStopWithFO = false;
        status.isPlaying = false;
        return;
    }

    // Starting a piece clears the status, so the row must not be passed by reference into it.
    const bool started = IsSoloMode() ? Play(MusicData(), true, IsPreview()) : PlayRandom(false, IsPreview());
    // Without this, a failed search would be repeated at every update. The reference is still
    // good, as ClearStatus assigns to the same object.
    if (!started) status.isPlaying = false;
}

bool BgmManager::IsAvailable(const Row& music) {
    return music && IsAvailable(AudioPathOf(music));
}

bool BgmManager::IsAvailable(const FilePath& path) {
    // Packaged audio is accepted without looking for a downloaded file.
    return path && (path->HasBuiltIn() || WWWFile::Exists(path));
}

std::string BgmManager::GetMusicText(const Row& music) {
    return music ? Engine::Format("{0} - {1}", ComposerNameOf(music), Locale::Get(music->title)) : "";
}

std::string BgmManager::MusicText() {
    return GetMusicText(MusicData());
}

std::string BgmManager::ComposerName() {
    return MusicData() ? ComposerNameOf(MusicData()) : "";
}

std::string BgmManager::MusicTitle() {
    return MusicData() ? Locale::Get(MusicData()->title) : "";
}

std::vector<std::string> BgmManager::MusicTexts() {
    return {ComposerName(), MusicTitle()};
}

Row BgmManager::MusicData() {
    // Returns its own share of the row, so the caller's copy outlives a change of piece.
    return Current().musicData;
}

BgmManager::FilePath BgmManager::AudioPath() {
    return Current().audioPath;
}

int BgmManager::AudioFolderType() {
    return Current().audioFolderType;
}

std::string BgmManager::AudioName() {
    return Current().audioName;
}

bool BgmManager::IsPreview() {
    return Current().isPreview;
}

bool BgmManager::IsPlaying() {
    return Current().isPlaying;
}

bool BgmManager::IsStopWithFO() {
    return Current().isStopWithFO;
}

bool BgmManager::IsSoloMode() {
    return Current().isSoloMode;
}

void BgmManager::ClearStatus() {
    Current() = {};
}

}  // namespace Program::Model::Service::Content
