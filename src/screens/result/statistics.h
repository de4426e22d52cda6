#pragma once

#include "toolkit/animation/percent_text_anim_controller.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Result {

/// The judgement counts of a play, its accuracy and its longest combo, each on a counter.
class Statistics : public Common::ManagedUIComponent {
public:
    struct Datas {
        uint32_t marv = 0, excl = 0, good = 0, fair = 0, miss = 0;
        double acc = 0;  ///< In percent.
        uint32_t maxcomb = 0;
    };

    /// One row. A value that is smaller than the best one counts faster: by their digits, or else by their ratio.
    struct AnimateNumberText {
        Ref<Engine::Text> title, text;
        Ref<Ext::Quelt3D::UI::NumberTextAnimController> controller;

        void SetTitle(std::string_view value) const { Elements::SetText(title, value); }
        /// Hides the number until it plays.
        void Ready() const;
        void Play(uint32_t value, uint32_t bestValue, bool speedWithDigit) const;
        void Skip() const;
    };

    struct AnimatePercentText : AnimateNumberText {
        Ref<Ext::Quelt3D::UI::PercentTextAnimController> PercentController() const;
        void PlayWithPercent(double value, double bestValue, bool speedWithDigit) const;
        void SetRate(double percent) const { PercentController()->SetPercent(percent); }
        void SetNextRate(double percent) const { PercentController()->SetNextPercent(percent); }
    };

    // Set by the scene.
    AnimateNumberText marv, excl, good, fair, miss, maxcomb;
    AnimatePercentText acc;

    void SetDatas(const Datas& datas);
    /// In the order of Datas.
    void SetTitles(const std::array<std::string, 7>& titles);

    void Ready();
    /// Counts the judgements.
    void Play1();
    /// Counts the accuracy and the combo.
    void Play2();
    void Skip();

protected:
    void WhenCreated() override;

private:
    std::array<const AnimateNumberText*, 7> Rows() const { return {&marv, &excl, &good, &fair, &miss, &acc, &maxcomb}; }

    Datas datas_;
    uint32_t best1_ = 0;  ///< The largest judgement count.
};

/// Shows the counter's target now, and makes every later count of it as short.
void FinishCount(Ext::Quelt3D::UI::NumberTextAnimController& counter);

}  // namespace Program::View::Content::Result
