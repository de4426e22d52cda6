/*
 * Builds the composer catalogue from the ComposerData rows and serves lookups by code or position.
 * Opening creates one Composer per row in a map, then fills a list with the same objects in sheet
 * order. Each Composer gathers its own pieces from the music catalogue while it is constructed, so
 * that catalogue has to be open by then. Closing disposes each composer, after which the accessors
 * that read its row must not be called.
 */
#include "content/composers/composer.h"

#include <algorithm>

#include "content/preloaded_image.h"
#include "content/settings/locale.h"
#include "core/storage/app_storage.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "foundation/models/sequential_model.h"
#include "foundation/system/ignore_errors.h"
#include "net/cdn/www_path.h"
#include "net/records/composer_data.h"
#include "net/records/music_data.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "toolkit/engine/color_codes.h"

namespace Program::Model::Service::Content {

using Core::AppStorage;
using Domain::Asset::ComposerData;
using Engine::Format;
using Engine::Shared;
using Ext::Collection::ArrayExtension;

namespace {

using Rows = MVC::Model<int64_t, ComposerData>;
using OrderedRows = MVC::SequentialModel<ComposerData>;

int PositionOf(const Music::List& musics, int64_t code) {
    const auto found = std::ranges::find_if(musics, [code](const auto& music) { return music->Code() == code; });
    return found == musics.end() ? -1 : static_cast<int>(found - musics.begin());
}

}  // namespace

class Composer::_Singleton : public ISingleton {
public:
    // Both containers share the same objects: the map answers by code, the list by position.
    Engine::OrderedMap<int64_t, Shared<Composer>> map;
    std::vector<Shared<Composer>> list;

    void OpenSingleton() override {
        // The map has to be complete before the sorted pass below, because Enlist finds each
        // composer in it by code.
        for (const auto& row : Rows::Values()) Add(row);

        OrderedRows::Open(1);
        // The comparer yields 1, 0 or -1 without subtracting, so extreme indexes cannot overflow:
        // 3 against 7 gives 0 - 1 = -1.
        OrderedRows::Setup(Rows::Values(), 0, nullptr,
                           [](const auto& x, const auto& y) { return (x->index > y->index) - (x->index < y->index); });
        for (const auto& row : *OrderedRows::GetCollection(0)) Enlist(row->code);
    }

    void CloseSingleton() override {
        // Others may still share a composer, so clearing the containers alone would not release
        // its row and pieces.
        for (const auto& [code, composer] : map) composer->Dispose();
        map.clear();
        list.clear();
        OrderedRows::Close();
    }

private:
    void Add(const Shared<ComposerData>& row) {
        // The first row with a code wins; a later one is logged and dropped.
        if (const auto kept = Get(row->code)) {
            Engine::Log::Error(
                Format("MUSIC:DUPLICATED_CODE_EXCEPT:CODE:{0},\nMODEL:{1},\nOLD_MODEL:{2}", row->code, row, kept));
            return;
        }
        map.emplace(row->code, Engine::MakeShared<Composer>(row));
    }

    void Enlist(int64_t code) {
        const auto composer = Get(code);
        if (!composer) return Engine::Log::Error(Format("COMPOSER:INVALID_CODE:{0}", code));

        // The size is read before the push, so it equals the new position: sheet indexes 10, 20
        // and 40 become 0, 1 and 2.
        composer->index_ = static_cast<int>(list.size());
        list.push_back(composer);
    }
};

Shared<Core::ISingleton> Composer::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string Composer::DirnameSmall() {
    return AppStorage::SetDirname("res/composer/small/", false);
}

std::string Composer::DirnameLarge() {
    return AppStorage::SetDirname("res/composer/", false);
}

std::string Composer::DirnameBanner() {
    return AppStorage::SetDirname("res/composer/banner/", false);
}

Shared<Composer> Composer::Get(int64_t code) {
    const auto* composer = Engine::FindValue(Singleton().map, code);
    return composer ? *composer : nullptr;
}

int Composer::Count() {
    return IsOpened() ? static_cast<int>(Singleton().map.size()) : 0;
}

std::vector<Shared<Composer>> Composer::Composers() {
    return Singleton().list;
}

Shared<Composer> Composer::GetComposerAtIndex(int index) {
    return ArrayExtension::GetAtSafe(Singleton().list, index);
}

// Members are initialised in the order the header declares them, so assetModel_ must stay first
// there: the colour, the paths and Code() read it. The row must not be null. The pieces are
// collected in the body, once both music lists exist.
Composer::Composer(Shared<ComposerData> row)
    : assetModel_(std::move(row)),
      color_(Ext::Quelt3D::QueltExtension::ToColor24Safe(assetModel_->colorCode).ToColor()),
      smallImagePath_(PreloadedImage(assetModel_->smallImage, DirnameSmall(), std::to_string(Code()))),
      largeImagePath_(PreloadedImage(assetModel_->largeImage, DirnameLarge(), std::to_string(Code()))),
      bannerImagePath_(PreloadedImage(assetModel_->bannerImage, DirnameBanner(), std::to_string(Code()))) {
    CollectMusics();
}

int64_t Composer::Code() const {
    return assetModel_->code;
}

std::string Composer::Name() const {
    return Locale::Get(assetModel_->name);
}

std::string Composer::FullName() const {
    return Locale::Get(assetModel_->fullName);
}

std::string Composer::Era() const {
    return Locale::Get(assetModel_->era);
}

std::string Composer::Nation() const {
    return Locale::Get(assetModel_->nation);
}

std::string Composer::ActingLocation() const {
    return Locale::Get(assetModel_->active);
}

std::string Composer::Detail() const {
    return Locale::Get(assetModel_->detail);
}

// The result is unsigned, so a negative year would otherwise wrap round to a huge number.
uint32_t Composer::BirthYear() const {
    return std::max(0, assetModel_->birthYear);
}

uint32_t Composer::DeathYear() const {
    return std::max(0, assetModel_->deathYear);
}

Shared<Music> Composer::Item(int index) const {
    return ArrayExtension::GetAtSafe(musics_, index);
}

int Composer::FindMusicIndex(int64_t musicCode) const {
    return PositionOf(musics_, musicCode);
}

Shared<Music> Composer::GetCollectableMusic(int index) const {
    return ArrayExtension::GetAtSafe(collectableMusics_, index);
}

int Composer::FindCollectableMusicIndex(int64_t musicCode) const {
    return PositionOf(collectableMusics_, musicCode);
}

// The list is sorted by index, so the lowest-indexed match wins.
Shared<Music> Composer::GetRotationMusic() const {
    const auto found = std::ranges::find_if(collectableMusics_, &Music::IsRotation);
    return found == collectableMusics_.end() ? nullptr : *found;
}

// Draws from all the pieces, hidden ones included. A seed repeats its pick only while the number
// and order of the pieces stay the same.
Shared<Music> Composer::GetRandom(std::optional<int> seed) const {
    Engine::Random random = seed ? Engine::Random(*seed) : Engine::Random();
    return Item(random.Next(MusicCount()));
}

void Composer::Dispose() {
    assetModel_ = nullptr;
    musics_.clear();
    collectableMusics_.clear();
}

void Composer::JsonFields(Engine::JsonTable& table) {
    table("Index", index_)
        .Getter("Code", [this] { return Code(); })
        .Getter("Name", [this] { return Name(); })
        .Getter("MusicCount", [this] { return MusicCount(); })
        .Getter("CollectableMusicCount", [this] { return CollectableMusicCount(); });
}

std::string Composer::ToString() const {
    return IgnoreErrors::ToString(*this);
}

void Composer::CollectMusics() {
    // Each composer scans the whole music sheet, so opening the catalogue costs composers times
    // music rows.
    for (const auto& row : MVC::Model<int64_t, Domain::Asset::MusicData>::Values()) {
        if (row->composerId != Code()) continue;

        // Only pieces that were found are added, so the sort below and the searches by code can
        // dereference each element unchecked.
        if (auto music = Music::GetMusic(row->code)) {
            musics_.push_back(std::move(music));
        } else {
            Engine::Log::Error(Format("COMPOSER:ERROR:MUSIC_IS_NULL:{0}, COMPOSER:{1}", row->code, Code()));
        }
    }
    // Being stable, the sort keeps pieces with equal indexes in sheet order.
    std::stable_sort(musics_.begin(), musics_.end(),
                     [](const auto& x, const auto& y) { return x->Index() < y->Index(); });

    // Must follow the sort, since the numbers come from the order of this walk. The count is read
    // before the push and so equals the piece's position: for A, hidden B and C, A gets 0 and C
    // gets 1, while B is given no number.
    for (const auto& music : musics_) {
        if (music->IsHidden()) continue;

        music->SetCollectableIndex(CollectableMusicCount());
        collectableMusics_.push_back(music);
    }
}

}  // namespace Program::Model::Service::Content
