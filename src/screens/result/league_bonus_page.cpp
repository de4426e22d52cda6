/*
 * Fills the bonus elements of a league result and plays or finishes their clips. The page hands
 * out an element by its Item, and the caller then sets that element's icon, colour and score and
 * starts or skips it.
 */
#include "screens/result/league_bonus_page.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "views/base/elements.h"

namespace Program::View::Content::Result {

using LeagueBonusPageUnit::ScoreBonusElement;

void ScoreBonusElement::SetIconIndex(int index) {
    if (indexedIcon) indexedIcon->SetIndex(index);
}

void ScoreBonusElement::SetIconName(std::string_view name) {
    Elements::SetText(iconName, name);
}

void ScoreBonusElement::SetClearColorIndex(int index) {
    // One index goes to the whole list, so the coloured parts change together.
    Common::IndexableComponent::SetIndexIterate(indexedClearColor, index);
}

void ScoreBonusElement::SetScore(uint32_t score) {
    Elements::SetText(scoreText, Ext::String::StringExtension::ToCommaSeparatedStringUI(score));
}

void ScoreBonusElement::Play() {
    if (anim) anim->Play();
}

void ScoreBonusElement::Skip() {
    Common::FinishClip(anim);
}

void LeagueBonusPage::SetComposerImage(Shared<Engine::Sprite> sprite) {
    composerImage->SetSprite(std::move(sprite));
}

// The enum value is the index: Accuracy is 3 and picks the fourth entry. Inserting an Item shifts
// those after it, so the scene's list has to change with it.
Ref<ScoreBonusElement> LeagueBonusPage::GetBonusElemnt(Item item) const {
    return Elements::At(scoreBonuses, static_cast<int>(item));
}

}  // namespace Program::View::Content::Result
