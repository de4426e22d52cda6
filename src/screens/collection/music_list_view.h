#pragma once

#include <optional>
#include <vector>

#include "screens/collection/composer_view_data.h"
#include "views/lists/template_controller.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
class SoftMaskElements;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

/// The row around one MusicButton.
class MusicCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<MusicButton> view;
    Ref<Ext::Quelt3D::UI::SoftMaskElements> maskElems;

    // Set by the list.
    Action onClick;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;
};

/// The pieces on a composer's card.
class MusicListView : public Common::BaseListView {
public:
    /// Both carry the piece's index.
    enum class Event { SelectMusic, SelectSpeaker };

    class Controller : public TemplateController<MusicViewDatas, MusicViewData> {
    public:
        using TemplateController::TemplateController;

        /// Centres the piece, but the last but one in place of the last. An inactive list does so once it is active.
        void SetFocus(int index, bool animate);
        void ApplyFocus(float animTime);
        /// Applies a focus that had to wait.
        void UpdateLastFocus();
        void StopFocus();

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
        void OnResetViewData() override;

    private:
        int focus_ = 0;
        Engine::Task focusAnim_;
        bool updateFocusReserved_ = false;
    };

    // Set by the scene.
    std::vector<Ref<MusicCellView>> preloadedCellViews;
    Ref<Ext::Quelt3D::UI::SoftMask> mask;

    /// Shows the pieces within `softMaskRect`, at their focus. If they are those shown already and the card
    /// `isAtRest`, the list glides there; otherwise it reloads. Does nothing before the list is created.
    void ShowMusics(const Shared<MusicViewDatas>& musics, const Ref<Engine::RectTransform>& softMaskRect,
                    bool isAtRest);
    /// Null until it has shown any.
    Shared<MusicViewDatas> LastMusicViewDatas() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
