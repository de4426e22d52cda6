/*
 * Shows a mission's target and progress as plain numbers or as percentages, and switches its look
 * on success. The widgets hold the state: GetLayout reads which number is active, and IsSucceed
 * reads the colour index. Rates are cut to whole hundredths of a percent by ToHundredths before
 * they are split over the number boxes, so a rate read back can be lower than the one set.
 */
#include "play/hud/game_mission.h"

#include <algorithm>

#include "platform/engine/text/text.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/graphics/cull_graph.h"
#include "toolkit/layout/number_box.h"

namespace Program::View::Content::Ingame::Play::Unit {
namespace {

constexpr int NORMAL = 0;
constexpr int SUCCEEDED = 1;
constexpr int NO_SIGN = -1;

/// The whole hundredths of a percent in a rate. A rate such as 0.29 is stored a little below itself, the more so when
/// it has been a float; the margin keeps that from costing a hundredth.
uint32_t ToHundredths(double rate) {
    constexpr double MARGIN = 1e-3;
    // A float 0.29 gives about 2899.9999; the margin lifts it above 2900 before the fraction is
    // cut. The clamp comes first, so the result is at most 10000.
    return Engine::ToInt<uint32_t>(Engine::Clamp(rate, 0.0, 1.0) * 10000 + MARGIN);
}

}  // namespace

const std::string& GameMission::TargetLabel() const {
    return targetLabel->GetText();
}

void GameMission::SetTargetLabel(std::string_view text) {
    targetLabel->SetText(text);
}

const std::string& GameMission::CurrentLabel() const {
    return currentLabel->GetText();
}

void GameMission::SetCurrentLabel(std::string_view text) {
    currentLabel->SetText(text);
}

GameMission::Layout GameMission::GetLayout() const {
    // One widget can stand for the layout because SetLayout switches the numbers and the
    // percentages in opposite directions.
    return targetNumber->IsActivated() ? Layout::Number : Layout::Percent;
}

void GameMission::SetLayout(Layout layout) {
    if (layout != Layout::Number && layout != Layout::Percent) return;

    const bool percent = layout == Layout::Percent;
    targetNumber->SetActive(!percent);
    currentNumber->SetActive(!percent);
    targetPercent->SetActive(percent);
    currentPercent->SetActive(percent);
}

uint32_t GameMission::TargetNumber() const {
    return targetNumber->Value();
}

void GameMission::SetTargetNumber(uint32_t number) {
    targetNumber->SetValue(number);
}

uint32_t GameMission::CurrentNumber() const {
    return currentNumber->Value();
}

void GameMission::SetCurrentNumber(uint32_t number) {
    currentNumber->SetValue(number);
}

double GameMission::TargetRate() const {
    return std::min(1.0, targetPercent->Value() * 0.01);
}

void GameMission::SetTargetRate(double rate) {
    targetPercent->SetSelectedSign(NO_SIGN);
    // A rate of 0.2999 becomes 2999 hundredths and shows as 29.
    targetPercent->SetValue(ToHundredths(rate) / 100);
}

double GameMission::CurrentRate() const {
    return std::min(1.0, currentPercentHigh->Value() * 0.01 + currentPercent->Value() * 0.0001);
}

void GameMission::SetCurrentRate(double rate) {
    const uint32_t hundredths = ToHundredths(rate);
    currentPercent->SetSelectedSign(NO_SIGN);
    // A rate of 0.8765 becomes 8765 hundredths: 65 goes here and 87 to currentPercentHigh.
    // CurrentRate adds them up again as 0.87 + 0.0065.
    currentPercent->SetValue(hundredths % 100);
    currentPercentHigh->SetValue(hundredths / 100);
}

bool GameMission::IsSucceed() const {
    return color->Index() == SUCCEEDED;
}

void GameMission::SetIsSucceed(bool succeeded) {
    // Callers may repeat the same result; without this return, each repeat of a success would
    // start the cleared animation again.
    if (succeeded == IsSucceed()) return;

    colorText->SetIndex(succeeded ? SUCCEEDED : NORMAL);
    color->SetIndex(succeeded ? SUCCEEDED : NORMAL);
    cleared->SetVisible(succeeded);
    // Taking a success back restores the normal colours and hides the cleared mark, with no
    // animation.
    if (!succeeded) return;

    clearedAnim->RewindPlay();
    colorUpdate->ReserveDirtyInHierarchy();
}

}  // namespace Program::View::Content::Ingame::Play::Unit
