#pragma once

#include <string>

#include "views/lists/base_cell_view.h"
#include "views/lists/template_controller.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

struct TourPackMusicInfoViewData {
    std::string composerName, musicName;
};

using TourPackMusicInfoViewDatas = Common::ViewDatas<TourPackMusicInfoViewData>;

class TourPackMusicInfoLabel : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> composerName, musicName;

    /// Null empties both texts.
    void SetLabel(const Shared<TourPackMusicInfoViewData>& data);
};

class TourPackMusicInfoCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<TourPackMusicInfoLabel> label;

protected:
    std::unique_ptr<Controller> OnCreateController() override;
};

/// The pieces of a pack, one to a line.
class TourPackMusicInfoListView : public Common::BaseListView {
public:
    using Controller = TemplateController<TourPackMusicInfoViewDatas, TourPackMusicInfoViewData>;

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

/// Marks an ornament of a pack's cover.
class TourPackDecoLabel : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    struct Data {};

    void SetLabel(int /*index*/) {}
};

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
