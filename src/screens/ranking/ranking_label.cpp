/*
 * Writes one ranking row into the parts that the scene provides. SetLabel is the entry: it splits
 * the data into piano pictures, standing and value columns, and each setter skips a part that is
 * missing. Pictures come as ready sprites or as paths to download. The background's download is
 * cancelled when a sprite replaces it and when the row is destroyed.
 */
#include "screens/ranking/ranking_label.h"

#include "foundation/text/grouped_numbers.h"
#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"
#include "screens/ranking/ranking_view_data.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Ranking {

namespace Cdn = Ext::Quelt3D::Cdn;
using Common::IndexableComponent;

void RankingLabel::SetLabel(const Shared<RankingViewData>& viewData) {
    if (viewData) {
        ShowPiano(*viewData);
        ShowStanding(*viewData);
        SetValue(SCORE, viewData->score);
        // "P2" is a percentage with two decimals, so an accuracy of 0.9876 reads as 98.76 percent.
        SetValue(ACCURACY, Engine::ToText(viewData->accuracy, "P2"));
        return;
    }

    // Default data clears the standing, with the type changed so that the row reads as out of
    // rank.
    RankingViewData empty;
    empty.rankType = RankType::OutOfRank;
    SetPianoTier(empty.pianoTier);
    // The pictures are cleared directly, because ShowPiano leaves a picture alone when the data
    // has none.
    SetPianoIcon(nullptr);
    SetPianoBackground(nullptr);
    ShowStanding(empty);
    SetValues({});
}

void RankingLabel::ShowPiano(const RankingViewData& row) {
    SetPianoTier(row.pianoTier);

    // A ready sprite wins over a path, so nothing is downloaded when both are given.
    if (row.pianoIcon) {
        SetPianoIcon(row.pianoIcon);
    } else if (row.pianoIconAsync) {
        SetPianoIconAsync(row.pianoIconAsync);
    }

    if (row.pianoBackground) {
        SetPianoBackground(row.pianoBackground);
    } else if (row.pianoBackgroundAsync) {
        SetPianoBackgroundAsync(row.pianoBackgroundAsync);
    }
}

void RankingLabel::ShowStanding(const RankingViewData& row) {
    SetSlotType(row.slotType);
    SetUserType(row.userType);
    SetRank(row.rank);
    SetNickname(row.nickname);
    SetLevel(row.level);
    SetOutOfRank(row.outOfRank);
    SetRankType(row.rankType);
}

void RankingLabel::SetRank(int64_t value) {
    // The number is kept beside the text, which has separators: 1234567 is shown as 1,234,567.
    rankValue_ = value;
    Elements::SetText(rank, Ext::String::StringExtension::ToCommaSeparatedStringL(value));
}

RankingLabel::RankType RankingLabel::GetRankType() const {
    // Reads the type back from what is shown. Without rankStatus it is the opposite of
    // outOfRankStatus, and without both it is OutOfRank.
    const bool isNumber = rankStatus ? rankStatus->IsVisibled() : outOfRankStatus && !outOfRankStatus->IsVisibled();
    return isNumber ? RankType::Number : RankType::OutOfRank;
}

void RankingLabel::SetRankType(RankType type) {
    if (rankStatus) rankStatus->SetVisible(type == RankType::Number);
    if (outOfRankStatus) outOfRankStatus->SetVisible(type == RankType::OutOfRank);
}

void RankingLabel::SetRankTextVisible(bool visible) {
    // Switches only the node of the number and leaves the rank type as it is.
    if (rank) rank->GetNode().SetActive(visible);
}

void RankingLabel::SetValues(std::span<const std::string> texts) {
    // With three columns and one text, columns 1 and 2 are emptied; texts beyond the last column
    // are ignored.
    for (int index = 0; index < ValueCount(); ++index) SetValue(index, index < std::ssize(texts) ? texts[index] : "");
}

int RankingLabel::SlotType() const {
    return IndexableComponent::GetIndexIterate(slotTypeComponents);
}

void RankingLabel::SetSlotType(int index) {
    IndexableComponent::SetIndexIterate(slotTypeComponents, index);
}

RankingLabel::UserType RankingLabel::GetUserType() const {
    // An index of -1, as without components, becomes 0, which is Another.
    return static_cast<UserType>(std::max(0, IndexableComponent::GetIndexIterate(userTypeComponents)));
}

void RankingLabel::SetUserType(UserType type) {
    IndexableComponent::SetIndexIterate(userTypeComponents, static_cast<int>(type));
}

Common::PianoObject::State RankingLabel::PianoTier() const {
    return piano ? piano->GetState() : PianoObject::State::Tier1;
}

void RankingLabel::SetPianoTier(PianoObject::State tier) {
    if (piano) piano->SetState(tier);
}

Shared<Engine::Sprite> RankingLabel::PianoIcon() const {
    return piano ? piano->PianoIcon() : nullptr;
}

void RankingLabel::SetPianoIcon(Shared<Engine::Sprite> sprite) {
    if (piano) piano->SetPianoIcon(std::move(sprite));
}

void RankingLabel::SetPianoIconAsync(const Shared<PianoObject::Path>& path, PianoObject::OnDone callback) {
    if (piano) piano->SetPianoIconAsync(path, std::move(callback));
}

Shared<Engine::Sprite> RankingLabel::PianoBackground() const {
    return pianoBackground ? pianoBackground->GetSprite() : nullptr;
}

void RankingLabel::SetPianoBackground(Shared<Engine::Sprite> sprite) {
    if (!pianoBackground) return;

    // Cancelled before the new sprite is set, so that a late download cannot replace it.
    CancelPianoBackgroundAsync();
    // An image without a sprite is disabled. The test must come before the move below, which gives
    // the sprite away.
    pianoBackground->SetEnabled(sprite != nullptr);
    pianoBackground->SetSprite(std::move(sprite));
}

void RankingLabel::SetPianoBackgroundAsync(const Shared<PianoObject::Path>& path, PianoObject::OnDone callback) {
    Cdn::UI::WWWManagedUI::SetCdnSprite(pianoBackground, path, {}, std::move(callback));
}

void RankingLabel::CancelPianoBackgroundAsync() {
    // Downloads are cancelled by the image they are meant for, so the image itself is the key
    // here.
    if (pianoBackground) Cdn::WWWManaged::Cancel(pianoBackground.Get());
}

Engine::Color RankingLabel::BackgroundColor() const {
    return background ? background->GetColor() : Engine::Color();
}

void RankingLabel::SetBackgroundColor(Engine::Color color) {
    if (background) background->SetColor(color);
}

void RankingLabel::BindEventListener(Action callback) {
    // Without a button the callback is dropped.
    if (button) button->BindClickListener(std::move(callback));
}

void RankingLabel::WhenDestroyed() {
    // Must come before the base class's teardown, while the image can still be named, so that no
    // download outlives the row.
    CancelPianoBackgroundAsync();
    ManagedUIComponent::WhenDestroyed();
}

}  // namespace Program::View::Content::Ranking
