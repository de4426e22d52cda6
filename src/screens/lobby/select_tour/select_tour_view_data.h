/*
 * Pairs what a pack's cover shows with the texts about it, so that one record serves both the
 * label and the info panel.
 */
#pragma once

#include "screens/lobby/select_tour/select_tour_label.h"
#include "screens/lobby/select_tour/select_tour_pack_info.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

struct SelectTourViewData {
    virtual ~SelectTourViewData() = default;

    SelectTourLabel::Data labelData;
    SelectTourPackInfo::Data infoData;
};

using SelectTourViewDatas = Common::ViewDatas<SelectTourViewData>;

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
