/*
 * Passes labels, scores and the upper rank to the text and number widgets, and reads them back
 * from there. No copy is kept, so the scene's references must be set before any of these calls.
 */
#include "play/hud/game_league.h"

#include "platform/engine/text/text.h"
#include "toolkit/layout/number_box.h"

namespace Program::View::Content::Ingame::Play::Unit {

// Refers to the label's own text, so take a copy if the old one is needed after SetUpLabel.
const std::string& GameLeague::UpLabel() const {
    return upLabel->GetText();
}

void GameLeague::SetUpLabel(std::string_view text) {
    upLabel->SetText(text);
}

const std::string& GameLeague::DownLabel() const {
    return downLabel->GetText();
}

void GameLeague::SetDownLabel(std::string_view text) {
    downLabel->SetText(text);
}

uint32_t GameLeague::UpRank() const {
    return upRank->Value();
}

void GameLeague::SetUpRank(uint32_t rank) {
    upRank->SetValue(rank);
}

uint32_t GameLeague::UpNumber() const {
    return upNumber->Value();
}

void GameLeague::SetUpNumber(uint32_t score) {
    upNumber->SetValue(score);
}

uint32_t GameLeague::DownNumber() const {
    return downNumber->Value();
}

void GameLeague::SetDownNumber(uint32_t score) {
    downNumber->SetValue(score);
}

}  // namespace Program::View::Content::Ingame::Play::Unit
