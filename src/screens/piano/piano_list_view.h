/*
 * Declares the card of a piano and the list that holds such cards. The list keeps what is common
 * to the cards, and its controller copies that into each card it hands out, while the piano's own
 * data comes through the card's controller. Texts and delegates should therefore be set on the
 * list before its cards are taken.
 */
#pragma once

#include "screens/labels/card_object.h"
#include "screens/piano/achievement_gauge.h"
#include "screens/piano/piano_option_thumbler.h"
#include "screens/piano/piano_view_data.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::PianoInventory {

/// The card of one piano: the piano itself once it is owned, and until then the achievement that unlocks it.
class PianoCellView : public Common::BaseCellView {
public:
    /// Also the index of the looks.
    enum class State { Locked, Opened };

    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> equippedText, noticeBadgeText;
    // Shown or hidden for owned pianos only: the first marks the equipped one, the second a new
    // one.
    Ref<SharedStatus> equipped, noticeBadge;
    Ref<Common::CardObject> pianoCard;
    // Gets the same icon as the piano on the card, after that has loaded.
    Ref<Engine::Image> lockedPianoIcon;
    Ref<AchievementGauge> achievementGauge;
    Ref<PianoOptionThumbler> thumbler;
    // Switched together by SetState.
    std::vector<Ref<Common::IndexableComponent>> indexableStates;

    // Set by the list's controller whenever it takes the card, and called with the card itself so
    // that one handler serves them all.
    Delegate<void(PianoCellView&)> onClick;

    const Ref<Engine::Button>& Button() const { return button; }
    const Ref<Common::CardObject>& Card() const { return pianoCard; }
    const Ref<AchievementGauge>& Gauge() const { return achievementGauge; }
    const Ref<PianoOptionThumbler>& Thumbler() const { return thumbler; }

    void SetEquippedText(std::string_view value) { Elements::SetText(equippedText, value); }
    void SetNoticeBadgeText(std::string_view value) { Elements::SetText(noticeBadgeText, value); }
    void SetNoticeBadge(bool shown) { noticeBadge->SetVisible(shown); }
    void SetState(State state);

    Shared<Engine::Sprite> LockedPianoIcon() const;
    void SetLockedPianoIcon(Shared<Engine::Sprite> sprite);
    // Loads straight into the locked picture, apart from the loading that Show does.
    void SetLockedPianoIconAsync(const PianoViewData::Path& path, Common::PianoObject::OnDone callback = {});

    /// The list's index of the equipped piano.
    int GetSelectedIndex() const;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;

private:
    // Called for each record the card is to show; the piano may be null.
    void Show(const Shared<PianoViewData>& piano, int index);
    // Fills the parts that matter only once the piano is available.
    void ShowOwned(const PianoViewData& piano, int index);
};

class PianoListView : public Common::BaseListView {
public:
    enum class Event { Click };  ///< With the card's index.

    class Controller : public TemplateController<PianoViewDatas, PianoViewData> {
    public:
        using TemplateController::TemplateController;

    protected:
        // Adds the list's common texts and handlers to the card that the base class supplies.
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    };

    // Set by the scene.
    Ref<Engine::ClipPlayer> anim;

    // Handed to every card.
    std::string equippedText, emblemLevelText, noticeText;
    // Gives all cards one shared progress, so their effects run in step.
    Delegate<float()> getPianoAlphaProgress;

    // Called at the start of each drag, so it must be set before the user can scroll.
    Action onBeginDragListener;

    void PlayAnimation();
    // Raises Click with the card's current data index, which changes as the card is recycled.
    void OnClick(PianoCellView& cell);

protected:
    void WhenCreated() override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::PianoInventory
