/*
 * Gives some parts of the league scene a type of their own without adding behaviour to the base
 * classes. The list and cell types here supply no controller of their own.
 */
#pragma once

#include "screens/ranking/ranking_label.h"
#include "views/lists/cell_controller.h"
#include "views/lists/list_controller.h"

/// Components that only name a part of a league ranking's scene.
namespace Program::View::Content::Ranking::League {

class WinCountIcon : public Common::ManagedUIComponent {};
class LeagueRankChangeAnimation : public Common::ManagedUIComponent {};
class ComposerRankingView : public BaseView {};
class ComposerRankingLabel : public RankingLabel {};

class ComposerRankingListView : public Common::BaseListView {
protected:
    // Null means that this list has no controller to take rows through.
    std::unique_ptr<Controller> OnCreateController() override { return nullptr; }
};

class ComposerRankingCellView : public Common::BaseCellView {
protected:
    std::unique_ptr<Controller> OnCreateController() override { return nullptr; }
};

}  // namespace Program::View::Content::Ranking::League
