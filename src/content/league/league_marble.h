#pragma once

#include <cstdint>
#include <string>

#include "net/cdn/www_path.h"
#include "net/records/league_data.h"

namespace Program::Model::Service::Content {

/// The picture of a marble, known as `League::MarbleIcon`.
class LeagueMarbleIcon {
public:
    using FilePath = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Path>;

    /// Asks for the picture to be downloaded.
    explicit LeagueMarbleIcon(Engine::Shared<Domain::Asset::MarbleIconData> row);

    int64_t Code() const { return assetModel_->code; }
    const FilePath& Path() const { return path_; }
    std::string ToString() const { return assetModel_->ToString(); }

private:
    Engine::Shared<Domain::Asset::MarbleIconData> assetModel_;
    FilePath path_;
};

/// One of the day's small challenges, known as `League::Marble`.
class LeagueMarble {
public:
    /// A null row gives a placeholder of code 1.
    explicit LeagueMarble(Engine::Shared<Domain::Asset::MarbleData> row);

    int64_t Code() const { return assetModel_->code; }
    int Value() const { return assetModel_->value; }
    /// Null when the sheet lacks it, as is its path.
    const Engine::Shared<LeagueMarbleIcon>& Icon() const { return icon_; }
    LeagueMarbleIcon::FilePath IconPath() const { return icon_ ? icon_->Path() : nullptr; }
    /// What the player has to do.
    std::string Text() const;

    std::string ToString() const { return assetModel_->ToString(); }

private:
    Engine::Shared<Domain::Asset::MarbleData> assetModel_;
    Engine::Shared<LeagueMarbleIcon> icon_;
};

}  // namespace Program::Model::Service::Content
