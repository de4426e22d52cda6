/*
 * Turns one row of the music sheet into a piece with its audio path, two excerpts and four
 * patterns. Create does the building and the remaining methods mostly read the row, so a piece is
 * usable only between Create and Dispose. Titles and the composer are looked up at each call
 * instead of being stored, so they follow the present state of Locale and Composer.
 */
#include "content/music/music.h"

#include "content/composers/composer.h"
#include "content/settings/locale.h"
#include "core/storage/app_storage.h"
#include "foundation/models/model.h"
#include "foundation/system/ignore_errors.h"
#include "net/cdn/www_path.h"
#include "net/contents/asset.h"
#include "net/records/music_data.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Asset::MusicData;
using Domain::Asset::PatternData;
using Engine::MakeShared;
using Engine::Shared;
using Ext::Quelt3D::Cdn::WWWFile;

namespace {

constexpr double SECONDS_PER_MS = 0.001;

Music::BgmInfo Excerpt(float start, float end, float fadeIn, float fadeOut, float nextTerm, bool use) {
    // The row gives the length of the fade-out, while fo is the point where it begins, counted
    // from the start of the excerpt. From 10 to 40 with a fade of 3, fo is 40 - 10 - 3 = 27.
    return {.start = start, .end = end, .fi = fadeIn, .fo = end - start - fadeOut, .nextTerm = nextTerm, .use = use};
}

Shared<PatternData> PatternRowOrPlaceholder(int64_t code, int64_t musicCode, PatternType type) {
    // When the sheet lacks the pattern, a row with code -1 is built for it, so every pattern of a
    // piece has a row and need not be tested for null.
    if (auto row = MVC::Model<int64_t, PatternData>::Get(code)) return row;

    auto placeholder = MakeShared<PatternData>();
    placeholder->code = -1;
    placeholder->url = "https://placeholder.invalid/chart";
    placeholder->musicId = musicCode;
    placeholder->patternType = static_cast<int>(type);
    placeholder->difficult = 1;
    return placeholder;
}

}  // namespace

std::string Music::Dirname() {
    return Core::AppStorage::SetDirname("res/game/", false);
}

Shared<Music> Music::Create(Shared<MusicData> row, Pattern::LevelRange shown) {
    auto music = MakeShared<Music>();
    // Set before the patterns are made, since they are handed this piece and its getters read the
    // row.
    music->assetModel_ = row;

    music->audioPath_ =
        WWWFile::Path::From(Core::AppStorage::ToAudioPath(row->audio, Dirname(), std::to_string(row->code)));
    Asset::AddDownloadPath(music->audioPath_);

    music->preview_ =
        Excerpt(row->previewStart, row->previewEnd, row->previewFI, row->previewFO, row->previewNextTerm, true);
    // The preview may always be used; the menu excerpt only when the row's useBgm is exactly 1.
    music->bgm_ = Excerpt(row->bgmStart, row->bgmEnd, row->bgmFI, row->bgmFO, row->bgmNextTerm, row->useBgm == 1);

    const auto makePattern = [&](int64_t code, PatternType type) {
        return MakeShared<Pattern>(music, PatternRowOrPlaceholder(code, row->code, type), shown);
    };
    music->patternNormal_ = makePattern(row->normalPatternId, PatternType::Normal);
    music->patternHard_ = makePattern(row->hardPatternId, PatternType::Hard);
    music->patternEasy_ = makePattern(row->easyPatternId, PatternType::Easy);
    // Master has no pattern id of its own in the row and is made from the hard pattern, which must
    // therefore exist by now.
    music->patternMaster_ = MakeShared<Pattern>(*music->patternHard_, PatternType::Master);
    return music;
}

int64_t Music::Code() const {
    return assetModel_->code;
}

int Music::Index() const {
    return assetModel_->index;
}

bool Music::IsHidden() const {
    return assetModel_->isHidden;
}

std::string Music::Title() const {
    return Locale::Get(assetModel_->title);
}

std::string Music::LargeTitle() const {
    return Locale::Get(assetModel_->largeTitle);
}

std::string Music::TagTitle() const {
    return Locale::Get(assetModel_->tagTitle);
}

std::string Music::TwoLinesTitle() const {
    return Locale::Get(assetModel_->twoLinesTitle);
}

Shared<Composer> Music::GetComposer() const {
    // Composers open after the music, so an early call is possible. It is logged and gives null,
    // which callers have to handle, as ComposerName does with an empty text.
    if (Composer::IsOpened()) return Composer::Get(assetModel_->composerId);

    Engine::Log::Error("MUSIC:GET_COMPOSER:BAD_FLOW_ERROR:REQUIRE_COMPOSER_OPEN");
    return nullptr;
}

std::string Music::ComposerName() const {
    const auto composer = GetComposer();
    return composer ? composer->Name() : "";
}

double Music::PlaybackTime() const {
    // The row holds milliseconds: 95,500 becomes 95.5 seconds.
    return static_cast<double>(assetModel_->playbackTime) * SECONDS_PER_MS;
}

double Music::FirstPlaybackTime() const {
    return static_cast<double>(assetModel_->firstPlaybackTime) * SECONDS_PER_MS;
}

double Music::SecondPlaybackTime() const {
    return static_cast<double>(assetModel_->secondPlaybackTime) * SECONDS_PER_MS;
}

Shared<Music::Pattern> Music::Item(PatternType type) const {
    switch (type) {
        case PatternType::Normal: return patternNormal_;
        case PatternType::Hard: return patternHard_;
        case PatternType::Easy: return patternEasy_;
        case PatternType::Master: return patternMaster_;
        default: return nullptr;
    }
}

std::array<Shared<Music::Pattern>, 4> Music::IncludedPatterns() const {
    // Master stands before easy here, unlike in Create, so do not take an index for a difficulty.
    return {patternNormal_, patternHard_, patternMaster_, patternEasy_};
}

void Music::Dispose() {
    // After this, getters that read the row, such as Code and Title, must not be called.
    assetModel_ = nullptr;
    for (const auto& pattern : IncludedPatterns()) pattern->Dispose();
}

void Music::JsonFields(Engine::JsonTable& table) {
    // The getters hold a bare pointer to this piece, so the table must not be used after the piece
    // is gone.
    table.Getter("Code", [this] { return Code(); })
        .Getter("AudioPath", [this] { return audioPath_; })
        .Getter("IncludedPatterns", [this] { return IncludedPatterns(); });
    table("CollectableIndex", collectableIndex_)("PackId", packId_)("IsRotation", isRotation_);
}

std::string Music::ToString() const {
    // Doubled braces print as single ones, giving text of the form {M:..., A:...}.
    return Engine::Format("{{M:{0}, A:{1}}}", IgnoreErrors::ToString(*this), assetModel_);
}

}  // namespace Program::Model::Service::Content
