/*
 * Fills the detail view from one piano and runs its upgrade animation. Setup stores the piano and
 * calls Refresh, which picks the looks by grade, fills the bonus rows and lets ShowOffers choose
 * the layout. PlayUpgrade starts the clip by activating its node, and EachFrame then polls the
 * clip until it stops. The layout and the upgrade state are shared by these two paths, since the
 * end is noticed only in the Equippable layout while Playing.
 */
#include "screens/piano/piano_edit_view.h"

#include "platform/engine/animation/clip_player.h"

namespace Program::View::Content::PianoInventory {

using Common::IndexableComponent;

namespace {

/// An unknown grade has the plainest look.
int LookOf(int grade) {
    // Grades 1 and 2 keep their number, while 0, 3 or -1 all give 0, so the result is a valid
    // index for the three looks.
    return grade == 1 || grade == 2 ? grade : 0;
}

void Offer(Common::IndexableButton& button, bool isOffered) {
    button.SetInteractable(isOffered);
    button.SetIndex(isOffered ? 1 : 0);
}

Delegate<float()> ProgressOf(const Ref<Engine::ClipPlayer>& clock) {
    // The clock is read at each call, so the effect follows the running clip rather than a value
    // taken once.
    return [clock] { return clock->DefaultState()->NormalizedTime(); };
}

}  // namespace

void PianoEditView::Setup(Shared<PianoViewData> piano) {
    upgradeState_ = UpgradeState::Ready;
    // Cleared before the new piano is shown, so that an upgrade of the former one can't report
    // back later.
    levelUpCallback_ = upgradeDoneCallback_ = nullptr;
    viewData_ = std::move(piano);
    Refresh();
}

void PianoEditView::Refresh() {
    // Only the layout changes here; name, rows and buttons keep their last content.
    if (!viewData_) return SetLayout(Layout::Triable);

    const PianoViewData& piano = *viewData_;
    SetGradeExtra(LookOf(piano.grade));
    pianoInfo->SetPianoName(piano.name);
    pianoEmblem->SetLevel(piano.level);
    SetOptions(piano, piano.available && piano.IsUpgradeAvailable());
    ShowOffers(piano);
    if (piano.achievement) achievementGauge->SetAchievement(*piano.achievement);
}

// A piano not yet owned can only be tried, one at its top level gets no price, and any other gets
// its price and upgrade button. For an owned piano the equip and try buttons are left as they
// were.
void PianoEditView::ShowOffers(const PianoViewData& piano) {
    if (!piano.available) {
        SetLayout(Layout::Triable);
        SetCanUpgrade(false);
        SetCanEquip(false);
        SetCanTry(piano.canTry);
    } else if (piano.IsMaxLevel()) {
        SetLayout(Layout::MaxLevel);
    } else {
        SetLayout(Layout::Equippable);
        SetUpgradePrice(piano.upgradePrice);
        SetCanUpgrade(piano.IsUpgradeAvailable());
    }
}

void PianoEditView::SetLayout(Layout layout) {
    // Kept as well as shown, because EachFrame checks it before ending an upgrade.
    layout_ = layout;
    IndexableComponent::SetIndexIterate(indexableLayout, static_cast<int>(layout));
}

void PianoEditView::SetGradeExtra(int state) {
    IndexableComponent::SetIndexIterate(indexableGradeExtra, state);
    pianoInfo->SetState(static_cast<Common::PianoObject::State>(state));
}

void PianoEditView::SetOptions(const PianoViewData& piano, bool isUnlocked) {
    for (int index = 0; index < std::ssize(options); ++index) {
        PianoOptionLabel& row = *options[index];
        const Shared<PianoViewData::Option> option = piano.Item(index);
        // Rows are shown again here too, since an earlier piano with fewer options may have hidden
        // them.
        row.SetVisible(option != nullptr);
        if (!option) continue;

        row.SetState(static_cast<PianoOptionLabel::State>(LookOf(piano.grade)));
        row.SetOption(option->type, option->label, option->value, isUnlocked ? option->upgradeValue : 0,
                      FormatOf(*option));
    }
}

// Changes only the looks, not the numbers. Rows beyond the piano's options are hidden, and without
// a piano that means all of them.
void PianoEditView::SetOptionsGrade(int grade) {
    const int count = viewData_ ? viewData_->GetOptionCount() : 0;
    for (int index = 0; index < std::ssize(options); ++index) {
        if (index < count) {
            options[index]->SetState(static_cast<PianoOptionLabel::State>(LookOf(grade)));
        } else {
            options[index]->SetVisible(false);
        }
    }
}

void PianoEditView::PlayUpgrade(Action levelUpCallback, Action doneCallback) {
    // State and callbacks must be in place before the node is activated, since that starts the
    // clip.
    upgradeState_ = UpgradeState::Playing;
    levelUpCallback_ = std::move(levelUpCallback);
    upgradeDoneCallback_ = std::move(doneCallback);
    upgradeAnim->GetNode().SetActive(true);
}

void PianoEditView::StopUpgradeAim() {
    // Leaving Playing keeps EachFrame from calling the done callback. The callbacks stay stored
    // until Setup or the next PlayUpgrade.
    upgradeState_ = UpgradeState::Ready;
    upgradeAnim->GetNode().SetActive(false);
}

void PianoEditView::SetVisiblePianoCrossFx(bool visible) {
    if (pianoCrossFx) pianoCrossFx->SetVisible(visible);
}

void PianoEditView::SetVisibleEmblemCrossFx(bool visible) {
    if (emblemCrossFx) emblemCrossFx->SetVisible(visible);
}

void PianoEditView::SetCanEquip(bool can) {
    Offer(*equipButton, can);
}

void PianoEditView::SetCanTry(bool can) {
    Offer(*tryButton, can);
}

void PianoEditView::WhenCreated() {
    BaseView::WhenCreated();
    upgradeButton->BindClickListener({this, [this] { DoEvent(Event::Upgrade); }});
    equipButton->BindClickListener({this, [this] { DoEvent(Event::Equip); }});
    tryButton->BindClickListener({this, [this] { DoEvent(Event::Try); }});
    pianoInfo->Piano()->SetOnEffectProgressHandler(ProgressOf(pianoAlphaUnif));
    upgradeButton->SetOnEffectProgressHandler(ProgressOf(gaugePassUnif));
}

void PianoEditView::WhenEnabled() {
    BaseView::WhenEnabled();
    if (const auto manager = BackdropBlurAutoManager::GetInstance(blurAuto->Target())) {
        blurLinker->SetTarget(manager->Target());
        // The blur is shared with every other popup, so the link starts from its values.
        blurLinker->Restore();
    }
}

void PianoEditView::EachFrame() {
    if (layout_ != Layout::Equippable || upgradeState_ != UpgradeState::Playing || upgradeAnim->IsPlaying()) return;

    // The state and the stored callback change before the call, so a callback that starts another
    // upgrade doesn't have its new state or callbacks overwritten.
    upgradeState_ = UpgradeState::Done;
    std::exchange(upgradeDoneCallback_, nullptr)();
}

}  // namespace Program::View::Content::PianoInventory
