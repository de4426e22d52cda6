/*
 * Lays out the lanes as vectors from a shared top point to the bottom line, with further vectors
 * midway between neighbours. Open computes them from the settings and has to run again after those
 * change. Apart from that, EachFrame counts touches in a screen corner and shows a credit label.
 */
#include "play/perspective/perspective2d_settings.h"

#include <cmath>

#include "platform/engine/input/input.h"
#include "platform/engine/scene/builder.h"
#include "platform/engine/scene/screen.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Perspective2d {

using namespace Engine;

namespace {

constexpr float RADIANS_PER_DEGREE = 0.017453292f;

constexpr std::string_view CREDIT = "Velmarto Studio";
constexpr float CREDIT_CORNER_PIXELS = 30;
constexpr int32_t CREDIT_TOUCHES = 30;

bool IsInCreditCorner(const Touch& touch) {
    return touch.position.x < CREDIT_CORNER_PIXELS && touch.position.y > Screen::Size().y - CREDIT_CORNER_PIXELS;
}

}  // namespace

void Perspective2dSettings::Open() {
    // The slope fixes the width: at 45 degrees half the width equals the height.
    const float halfWidth = (top - bottom) / std::tan(degree * RADIANS_PER_DEGREE);
    posTop_ = {0, top};

    topToBot_.clear();
    for (int32_t lane = 0; lane < count; ++lane) topToBot_.push_back(Vec2(LaneX(lane, halfWidth), bottom) - posTop_);

    topToBotMid_.clear();
    for (int32_t gap = 0; gap < count - 1; ++gap) topToBotMid_.push_back((topToBot_[gap] + topToBot_[gap + 1]) * 0.5f);
}

float Perspective2dSettings::LaneX(int32_t lane, float halfWidth) const {
    const int32_t side = count / 2;
    const int32_t middle = count % 2;
    // Half a lane's width, which puts x at lane centres. Four lanes and a half width of 4 give an
    // inset of 1 and centres at -3, -1, 1 and 3.
    const float inset = halfWidth / static_cast<float>(side + middle) * 0.5f;
    if (isRectangle) return Lerp(inset - halfWidth, halfWidth - inset, ToX01(lane));

    const auto share = [side](int32_t lanes) { return static_cast<float>(lanes) / static_cast<float>(side); };
    if (lane < side) return inset - halfWidth * (1 - share(lane));
    if (lane >= side + middle) return halfWidth * share(lane - side - middle + 1) - inset;
    // The middle lane of an odd count; with a single lane, side is 0 and share is never called.
    return 0;
}

float Perspective2dSettings::ToAcceleration(float progress) const {
    // A negative base with a fractional exponent would give NaN, hence the floor at 0.
    return std::pow(std::max(progress, 0.0f), Acceleration());
}

float Perspective2dSettings::FromAcceleration(float depth) const {
    return std::pow(std::max(depth, 0.0f), AccelerationInv());
}

float Perspective2dSettings::ToX01(int32_t lane) const {
    // A single lane would divide by zero.
    return count > 1 ? Clamp01(static_cast<float>(lane) / static_cast<float>(count - 1)) : 0;
}

void Perspective2dSettings::EachFrame() {
    // Adds up over frames, so a held finger counts once per frame and two count twice. The label
    // appears when the sum passes 30.
    input_ += static_cast<int32_t>(std::ranges::count_if(Input::Touches(), IsInCreditCorner));
    if (input_ <= CREDIT_TOUCHES) return;

    ShowCredit();
    input_ = 0;
}

void Perspective2dSettings::ShowCredit() {
    Log::Info(Format("PLAYTIME:{0}, {1}", Time::RealNow(), CREDIT));

    // Looked up by name first, so that a label built earlier can be used again.
    Ref<Node> label = GetNode().Find("PI");
    if (!label || !label->HasRectTransform()) {
        label = Builder::Build("PI", GetNode(), [](Builder node) { node.Bottom(); });
    }

    Ref<Text> text = label->Get<Text>();
    if (!text) {
        text = label->Add<Text>();
        text->SetStyle({.size = 10, .align = TextAlign::Bottom});
    }
    text->SetText(std::string(CREDIT));
}

}  // namespace Perspective2d
