/*
 * Wraps the sheet rows of marbles and of their icons; a missing marble row is replaced on
 * construction, so the accessors need no null check.
 */
#include "content/league/league_marble.h"

#include "content/league/league.h"
#include "content/preloaded_image.h"
#include "content/settings/locale.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

using Domain::Asset::MarbleData;
using Engine::Shared;

namespace {

Shared<MarbleData> PlaceholderRow() {
    auto row = Engine::MakeShared<MarbleData>();
    row->code = 1;
    row->icon = 1;
    row->name = -1;
    return row;
}

}  // namespace

// path_ is built from assetModel_, also through Code(), so assetModel_ must stay declared before
// it.
LeagueMarbleIcon::LeagueMarbleIcon(Shared<Domain::Asset::MarbleIconData> row)
    : assetModel_(std::move(row)),
      path_(PreloadedImage(assetModel_->image, League::DirnameMarble(), std::to_string(Code()))) {}

// The icon is looked up by the row finally chosen, which again depends on the members' order of
// declaration.
LeagueMarble::LeagueMarble(Shared<MarbleData> row)
    : assetModel_(row ? std::move(row) : PlaceholderRow()), icon_(League::GetMarbleIcon(assetModel_->icon)) {}

std::string LeagueMarble::Text() const {
    // The value fills {0}: the pattern "_VALUE={0}" with a value of 30 reads "_VALUE=30".
    return Engine::Format(Locale::Get(assetModel_->name, "_VALUE={0}"), Value());
}

}  // namespace Program::Model::Service::Content
