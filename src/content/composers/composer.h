#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/music/music.h"
#include "platform/runtime/math.h"

namespace Program::Model::Domain::Asset {
struct ComposerData;
}

namespace Program::Model::Service::Content {

/// A composer with his or her pieces; and, through its static members, the catalogue of all of them, which opens after
/// the music catalogue. Every lookup gives null for what it does not find.
class Composer : public Core::ContentsSingleton<Composer> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using FilePath = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

    // The catalogue.

    /// The folders of the pictures.
    static std::string DirnameSmall();
    static std::string DirnameLarge();
    static std::string DirnameBanner();

    static Engine::Shared<Composer> Get(int64_t code);
    /// 0 while the catalogue is closed.
    static int Count();
    /// In the order of the sheet's index.
    static std::vector<Engine::Shared<Composer>> Composers();
    static Engine::Shared<Composer> GetComposerAtIndex(int index);

    // One composer.

    /// Asks for the pictures to be downloaded, and numbers the composer's collectable pieces.
    explicit Composer(Engine::Shared<Domain::Asset::ComposerData> row);

    int64_t Code() const;
    /// The position in the catalogue, whatever number the sheet sorts it by.
    int Index() const { return index_; }

    std::string Name() const;
    std::string FullName() const;
    std::string Era() const;
    std::string Nation() const;
    std::string ActingLocation() const;
    std::string Detail() const;
    /// 0 for a negative year.
    uint32_t BirthYear() const;
    uint32_t DeathYear() const;
    Engine::Color Color() const { return color_; }

    const FilePath& SmallImagePath() const { return smallImagePath_; }
    const FilePath& LargeImagePath() const { return largeImagePath_; }
    const FilePath& BannerImagePath() const { return bannerImagePath_; }

    /// In the order of their index, hidden ones included.
    const Music::List& Musics() const { return musics_; }
    int MusicCount() const { return static_cast<int>(musics_.size()); }
    Engine::Shared<Music> Item(int index) const;
    /// -1 when it is not there.
    int FindMusicIndex(int64_t musicCode) const;

    /// The same without the hidden ones.
    const Music::List& CollectableMusics() const { return collectableMusics_; }
    int CollectableMusicCount() const { return static_cast<int>(collectableMusics_.size()); }
    Engine::Shared<Music> GetCollectableMusic(int index) const;
    int FindCollectableMusicIndex(int64_t musicCode) const;

    /// The first collectable piece that is in rotation.
    Engine::Shared<Music> GetRotationMusic() const;
    /// A seed picks the same piece on every device.
    Engine::Shared<Music> GetRandom(std::optional<int> seed = {}) const;

    void Dispose();

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    void CollectMusics();

    Engine::Shared<Domain::Asset::ComposerData> assetModel_;
    int index_ = 0;
    Engine::Color color_;
    Music::List musics_, collectableMusics_;
    FilePath smallImagePath_, largeImagePath_, bannerImagePath_;
};

}  // namespace Program::Model::Service::Content
