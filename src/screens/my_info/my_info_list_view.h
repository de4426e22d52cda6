#pragma once

#include "toolkit/components/indexable_component.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/template_controller.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::MyInfo {

class MyInfoCellView : public Common::BaseCellView {
public:
    enum class Type { Basic1, Basic2, Social };
    enum class SocialType { AppleOff, AppleOn, FacebookOff, FacebookOn };

    // Set by the scene.
    Ref<Ext::Quelt3D::IndexableComponent> type, socialType;
    Ref<Engine::Button> button;
    std::vector<Ref<Engine::Text>> buttonTexts;  ///< One for each style that has words of its own.

    // Set by the list.
    Delegate<void(const MyInfoCellView&)> onClick;

    void SetType(Type value);

    /// A network that is linked cannot be pressed again.
    void SetSocialType(SocialType value);

    void SetButtonText(std::string_view text);

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;
};

struct MyContentsViewData {
    MyInfoCellView::Type type = MyInfoCellView::Type::Basic1;
    MyInfoCellView::SocialType socialType = MyInfoCellView::SocialType::AppleOff;
    std::string text = {};
};

class MyContentsViewDatas : public Common::ViewDatas<MyContentsViewData> {
public:
    using ViewDatas::ViewDatas;
};

/// What the player can do with the account, a button for each.
class MyInfoListView : public Common::BaseListView {
public:
    class Controller;

    /// Click carries the entry's index.
    enum class Event { Click };

    void OnClick(const MyInfoCellView& cell) { DoEvent(Event::Click, cell.dataIndex); }

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

class MyInfoListView::Controller : public TemplateController<MyContentsViewDatas, MyContentsViewData> {
public:
    using TemplateController::TemplateController;

protected:
    Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
};

}  // namespace Program::View::Content::MyInfo
