#pragma once

#include "screens/cards/composer_card_list.h"
#include "screens/cards/fading_card.h"
#include "screens/collection/music_list_view.h"
#include "screens/labels/composer_info.h"
#include "views/widgets/current_max_text_label.h"

namespace Ext::Quelt3D::UI {
class SimpleGauge;
}

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

/// The card of one composer: their portrait, their pieces, and how many of those the player has collected.
class MainCellView : public Common::FadingCard {
public:
    // Set by the scene.
    Ref<MusicListView> musicListView;
    Ref<Common::ComposerInfo> composerDetailInfo;
    Ref<Common::IndexableComponent> iconColor, collectedCountColor;  ///< 1 once a piece is collected, else 0.
    Ref<Ext::Quelt3D::UI::SimpleGauge> gauge;
    Ref<Common::CurrentMaxTextLabel> currentMax;

    // Set by the list.
    Ref<Engine::RectTransform> softMaskRect;

    /// The gauge is empty for a composer without pieces.
    void SetCurrentMaxGauge(int current, int max);
    void SetIsAvailable(bool available);

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;

private:
    void ShowComposer(const Shared<ComposerViewData>& composer, int index);
};

/// The paged list of the collection's cards.
class MainScrollView : public Common::ComposerCardList<MainCellView, ComposerViewDatas> {
public:
    /// The first two carry a piece's index, and SelectRanking, which asks about the composer, the card's.
    enum class Event { SelectMusic, SelectSpeaker, SelectRanking };

    // Set by the owner.
    Ref<Engine::RectTransform> softMaskRect;  ///< Where the cards' pieces fade out.

protected:
    void Dress(MainCellView& card) override { card.softMaskRect = softMaskRect; }
};

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
