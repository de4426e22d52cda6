/*
 * Counts the numbers of a play's statistics up on screen. SetDatas stores the values and the
 * largest judgement count, Ready resets and hides the rows, and Play1 and Play2 then start the
 * judgements and the accuracy with the combo. Skip starts both groups and finishes them at once.
 * SetDatas has to come before any of the plays, which read the stored values.
 */
#include "screens/result/statistics.h"

#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"
#include "toolkit/tasks/progress_timer.h"

namespace Program::View::Content::Result {

using Ext::Quelt3D::UI::PercentTextAnimController;

namespace {

// Counts the digits of the whole number: 1200 gives 4, and 0 still gives 1, so the result can be a
// divisor.
double DigitCount(double value) {
    return static_cast<double>(std::to_string(Engine::ToInt<uint32_t>(value)).size());
}

// For a value of 35 and a best of 1200, digits give 4 / 2 = 2 and the plain ratio gives about 34.
// The ratio needs a value other than zero, which both callers ensure.
float CountingSpeed(double value, double bestValue, bool speedWithDigit) {
    return static_cast<float>(speedWithDigit ? DigitCount(bestValue) / DigitCount(value) : bestValue / value);
}

}  // namespace

void FinishCount(Ext::Quelt3D::UI::NumberTextAnimController& counter) {
    counter.Timer()->SetDuration(0);
    counter.Timer()->SetDurationZeroIsComplete(true);
    // With no duration left, this one update takes the counter to its target.
    counter.UpdateValue();
}

void Statistics::AnimateNumberText::Ready() const {
    controller->SetValue(0);
    text->GetNode().SetActive(false);
}

void Statistics::AnimateNumberText::Play(uint32_t value, uint32_t bestValue, bool speedWithDigit) const {
    text->GetNode().SetActive(true);
    // There is nothing to count up to, so the row just appears with the 0 that Ready has set. This
    // also keeps zero out of the speed's divisor.
    if (value == 0) return;

    controller->Timer()->SetSpeed(CountingSpeed(value, bestValue, speedWithDigit));
    controller->SetNext(value);
}

void Statistics::AnimateNumberText::Skip() const {
    FinishCount(*controller);
}

Ref<PercentTextAnimController> Statistics::AnimatePercentText::PercentController() const {
    return controller.As<PercentTextAnimController>();
}

void Statistics::AnimatePercentText::PlayWithPercent(double value, double bestValue, bool speedWithDigit) const {
    text->GetNode().SetActive(true);
    SetRate(0);
    if (value <= 0) return;

    controller->Timer()->SetSpeed(CountingSpeed(value, bestValue, speedWithDigit));
    SetNextRate(value);
}

void Statistics::WhenCreated() {
    ManagedUIComponent::WhenCreated();

    // A perfect play needs no decimals.
    acc.PercentController()->SetOnOverrideOutput([](PercentTextAnimController& counter, double percent) {
        return percent >= 100 ? Engine::Format(counter.PercentFormat(), "100") : std::string();
    });
}

void Statistics::SetDatas(const Datas& datas) {
    datas_ = datas;
    // The accuracy and the combo stay out, since Play2 measures each against itself.
    best1_ = std::max({datas.marv, datas.excl, datas.good, datas.fair, datas.miss});
}

void Statistics::SetTitles(const std::array<std::string, 7>& titles) {
    // Rows() fixes the order, so titles[5] goes to the accuracy and titles[6] to the combo.
    for (size_t row = 0; row < titles.size(); ++row) Rows()[row]->SetTitle(titles[row]);
}

void Statistics::Ready() {
    for (const AnimateNumberText* row : Rows()) row->Ready();
}

void Statistics::Play1() {
    marv.Play(datas_.marv, best1_, true);
    excl.Play(datas_.excl, best1_, true);
    good.Play(datas_.good, best1_, true);
    fair.Play(datas_.fair, best1_, true);
    miss.Play(datas_.miss, best1_, true);
}

void Statistics::Play2() {
    // Truncating leaves the digits of the whole part: 98.2 is set against 98, which gives 2 / 2 =
    // 1, the plain speed.
    acc.PlayWithPercent(datas_.acc, std::trunc(datas_.acc), true);
    maxcomb.Play(datas_.maxcomb, datas_.maxcomb, true);
}

void Statistics::Skip() {
    // Both plays come first because they show the texts that Ready hid and set the targets that
    // the loop then completes.
    Play1();
    Play2();
    for (const AnimateNumberText* row : Rows()) row->Skip();
}

}  // namespace Program::View::Content::Result
