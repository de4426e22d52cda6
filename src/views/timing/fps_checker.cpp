/*
 * Measures frame rates once per late frame and shows them on number boxes, while the plain values
 * stay in fields for the getters and the text summary. ResetTimer sets the starting point;
 * enabling the component or touching the hit box leads there. The current rate comes from the
 * engine's frame delta, but the average and the one-second rate divide counted frames by time on
 * the real clock.
 */
#include "views/timing/fps_checker.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "platform/engine/scene/screen.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/layout/number_box.h"

namespace FPS {

namespace {

void Show(const FpsChecker::Box& box, uint32_t value) {
    if (box) box->SetValue(value);
}

void ShowRate(const FpsChecker::Box& box, float rate) {
    // A rate of 59.5 goes to the box as 5950.
    Show(box, Engine::ToInt<uint32_t>(rate * 100));
}

/// 0 while no time has passed.
float Rate(int frames, float seconds) {
    return seconds > 0 ? static_cast<float>(frames) / seconds : 0;
}

}  // namespace

void FpsChecker::ResetTimer() {
    // The limits start inverted so that the first frame replaces both: at 50 frames a second,
    // minimum and maximum become 50.
    minValue_ = std::numeric_limits<float>::max();
    maxValue_ = std::numeric_limits<float>::lowest();
    frameCount_ = totalFrameCount_ = 0;
    playbackStartTime_ = Engine::Time::RealNow();
    playbackTime_ = playbackTimePrevPer1Sec_ = 0;
    for (const Box& rate : {current, currentPer1Sec, ave, min, max}) Show(rate, 0);

    // A negative size would become a huge number in the unsigned cast. A later resize shows after
    // the next reset.
    widthValue_ = static_cast<uint32_t>(std::max(0, Engine::Screen::Width()));
    heightValue_ = static_cast<uint32_t>(std::max(0, Engine::Screen::Height()));
    Show(width, widthValue_);
    Show(height, heightValue_);
}

bool FpsChecker::OnTouchByLocal(float x, float y) {
    return ResetIf(box && box->OverlapPointByLocal({x, y}));
}

bool FpsChecker::OnTouchByWorld(float x, float y) {
    return ResetIf(box && box->OverlapPoint({x, y}));
}

void FpsChecker::WriteSummary(const std::string& path) const {
    try {
        std::ofstream file;
        // Streams fail silently by default; with this a failed open or write throws and reaches
        // the log.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path);
        file << ToString();
        // Closing here lets a failed final flush throw, which the destructor would swallow.
        file.close();
    } catch (const std::exception& exception) {
        Engine::Log::Warning(std::string("FPS_CHECKER:WRITE_SUMMARY_FAILED:") + exception.what());
    }
}

std::string FpsChecker::ToString() const {
    try {
        return Engine::Format("AVE:{0}, MIN:{1}, MAX:{2}, PLAYTIME:{3}, START_AT:{4}, CURRENT_AT:{5}", aveValue_,
                              minValue_, maxValue_, playbackTime_, playbackStartTime_, Engine::Time::RealNow());
    } catch (const std::exception& exception) {
        Engine::Log::Warning(std::string("FPS_CHECKER_TOSTRING_ERR:") + exception.what());
        return {};
    }
}

void FpsChecker::LateEachFrame() {
    currentValue_ = Rate(1, Engine::Time::Delta());
    ShowRate(current, currentValue_);

    ++frameCount_;
    ++totalFrameCount_;
    playbackTime_ = Engine::Time::RealNow() - playbackStartTime_;

    // The count is divided by the real period, not by 1: 60 frames in 1.25 s give 48.
    if (const float period = playbackTime_ - playbackTimePrevPer1Sec_; period >= 1) {
        currentPer1SecValue_ = Rate(frameCount_, period);
        ShowRate(currentPer1Sec, currentPer1SecValue_);
        playbackTimePrevPer1Sec_ = playbackTime_;
        frameCount_ = 0;
    }

    // Frames over time, not a mean of rates: frames of 0.01 s and 0.03 s average 50, not 66.7.
    aveValue_ = Rate(totalFrameCount_, playbackTime_);
    minValue_ = std::min(minValue_, currentValue_);
    maxValue_ = std::max(maxValue_, currentValue_);
    ShowRate(ave, aveValue_);
    ShowRate(min, minValue_);
    ShowRate(max, maxValue_);
}

bool FpsChecker::ResetIf(bool touched) {
    if (touched) ResetTimer();
    return touched;
}

}  // namespace FPS
