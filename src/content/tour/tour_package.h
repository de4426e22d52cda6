#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/tour/tour_list.h"
#include "core/domain/store_types.h"
#include "net/cdn/www_file.h"
#include "net/entities/score_entities.h"

namespace Program::Model::Domain::Asset {
struct TourPackData;
}

namespace Program::Model::Service::Content {

/// A pack of the tour, known as `Tour::Package`: its pieces, their stages at the four difficulties, and the player's
/// last status from the server. Every lookup gives null for what it does not find.
class TourPackage {
public:
    using Row = Engine::Shared<Domain::Asset::TourPackData>;
    using Status = Engine::Shared<Domain::Entity::TourStatus>;
    using Musics = std::vector<Engine::Shared<Music>>;

    /// The Classic pack is built in; an Extra one is bought.
    enum class Type { Classic, Extra };

    /// Shared by all the packs while they are set up, so that a piece has its stages in only one of them.
    struct RemainTours {
        TourList::RemainMap easy, normal, hard, master;
    };

    /// Asks for an extra pack's cover to be downloaded.
    void Setup(Type packageType, Row assetModel, RemainTours& remainTours, const std::vector<int64_t>& musicIds,
               const Tour::MissLimitTexts& missLimitFormats, const std::string& rewardFormat);

    const Row& UnsafeRawAccess() const { return assetModel_; }
    int64_t Code() const { return code_; }
    Type PackageType() const { return type_; }
    const std::string& Name() const { return name_; }
    /// Null for the built-in pack.
    const Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>& ImageUrl() const { return imageUrl_; }
    Domain::Type::PaymentType Payment() const { return Domain::Type::PaymentType::InAppCash; }
    int Price() const { return price_; }
    bool IsNewArrival() const { return type_ == Type::Extra && newArrival_; }

    // The stages.

    const Engine::Shared<TourList>& NormalTours() const { return normalTours_; }
    const Engine::Shared<TourList>& HardTours() const { return hardTours_; }
    const Engine::Shared<TourList>& EasyTours() const { return easyTours_; }
    const Engine::Shared<TourList>& MasterTours() const { return masterTours_; }
    Engine::Shared<TourList> GetTours(PatternType type) const;
    Engine::Shared<Tour> GetTour(PatternType type, int64_t code) const;
    Engine::Shared<Tour> GetTourAtIndex(PatternType type, int index) const;

    /// The stage on which the pack opens: the furthest that the player has reached, and of two the harder.
    Engine::Shared<Tour> GetProgressingTour() const;
    /// Over the four difficulties.
    int QueryStageCount() const;
    int QueryClearedStageCount() const;

    // The pieces, in the pack's order, and the composers of its Normal stages as they first appear.

    const Musics& GetMusics() const { return orderedMusics_; }
    const Musics& GetOrderedMusics() const { return orderedMusics_; }
    int GetMusicCount() const { return static_cast<int>(orderedMusics_.size()); }
    Engine::Shared<Music> GetMusicByIndex(int index) const;
    bool HasMusic(int64_t code) const;

    const std::vector<Engine::Shared<Composer>>& StageComposers() const { return stageComposerList_; }
    int StageComposerCount() const { return static_cast<int>(stageComposerList_.size()); }
    Engine::Shared<Composer> GetStageComposerAtIndex(int index) const;
    /// In the composer's own order; empty for a composer who is not in the pack.
    Musics GetMusicsByComposer(int64_t composerId) const;
    int GetMusicCountByComposer(int64_t composerId) const;
    bool IsVariousArtists() const { return composers_.size() > 1; }

    // The player's status.

    /// Null before the first update.
    const Status& LastStatus() const { return lastStatus_; }
    /// Enters it in the lists, whose states the caller then resets.
    void UpdateLastStatus(Status status);
    /// The last stage cleared at that difficulty, or 0.
    static int64_t GetLastCode(const Status& status, PatternType type);

    /// What the server says, of the built-in pack too.
    bool IsUnlocked() const { return lastStatus_ && lastStatus_->unlocked; }
    bool IsPlayable() const { return type_ == Type::Classic || IsUnlocked(); }
    bool IsPurchased() const { return type_ == Type::Extra && IsUnlocked(); }
    bool IsAvailableMasterMode() const { return IsUnlocked() || IsClearedBelowMaster(); }

    void Dispose();
    std::string ToString() const;

private:
    void ReadRow();
    void CollectMusics(const std::vector<int64_t>& musicIds);
    void CollectComposers();
    bool IsClearedBelowMaster() const;
    int ProgressIndex(const TourList& tours, const char* tag) const;
    std::array<Engine::Shared<TourList>, 4> Lists() const;

    Row assetModel_;
    int64_t code_ = 0;
    int price_ = 0;
    bool newArrival_ = false;
    std::string name_;
    Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path> imageUrl_;
    Type type_ = Type::Classic;

    Engine::Shared<TourList> normalTours_ = Engine::MakeShared<TourList>();
    Engine::Shared<TourList> hardTours_ = Engine::MakeShared<TourList>();
    Engine::Shared<TourList> easyTours_ = Engine::MakeShared<TourList>();
    Engine::Shared<TourList> masterTours_ = Engine::MakeShared<TourList>();

    Musics orderedMusics_;
    std::vector<Engine::Shared<Composer>> stageComposerList_;
    std::unordered_map<int64_t, Musics> composers_;
    Status lastStatus_;
};

}  // namespace Program::Model::Service::Content
