/*
 * Holds the input of the process in two halves: what InputFeed gathers as events arrive, and what
 * Input shows to the frame. BeginFrame moves the one into the other, so touches and strokes stay
 * the same until its next call. The mouse position and the settings skip that step and change at
 * once. A finger stays listed until a frame has shown its end, which lets a tap shorter than a
 * frame still appear as Began and then as Ended.
 */
#include "platform/engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/input/input_feed.h"

namespace Engine {
namespace {

using InputFeed::Contact;

constexpr std::size_t USUAL_FINGERS = 32;

/// A finger from its press until a frame has shown its end.
struct Finger {
    Contact contact;
    Touch shown;
    // The newest position fed; moves between two frames overwrite each other and show as one
    // delta.
    glm::vec2 latest{};
    bool isNew = true;
    std::optional<TouchPhase> ending;  ///< Set once the device has let go.
};

/// What is gathered between two frames and then shown for one.
struct Strokes {
    bool back = false;
    std::vector<int> functionKeys;
    glm::vec2 wheel{};
    std::vector<TextEdit> edits;
};

struct State {
    State() {
        fingers.reserve(USUAL_FINGERS);
        touches.reserve(USUAL_FINGERS);
    }

    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Strokes gathered, shown;
    std::optional<glm::vec2> mouse;
    std::optional<Input::KeyFingerPoints> keyPoints;
    bool multiTouch = true;
    bool wantsText = false;
};

State& Current() {
    static State state;
    return state;
}

// Skips fingers that are ending, so a contact pressed again before the next frame gets a second
// Finger beside the old one.
Finger* FindHeld(Contact contact) {
    for (Finger& finger : Current().fingers) {
        if (finger.contact == contact && !finger.ending) return &finger;
    }
    return nullptr;
}

/// An id stays taken through the frame that shows its end, so a key struck again at once is a new finger.
int FreeFingerId() {
    const auto& fingers = Current().fingers;
    // Counts up to the first gap: with 0 and 2 taken, the new finger is 1.
    int id = 0;
    while (std::ranges::any_of(fingers, [id](const Finger& finger) { return finger.shown.fingerId == id; })) ++id;
    return id;
}

void CancelKeyFingers() {
    for (Finger& finger : Current().fingers) {
        if (finger.contact.source == TouchSource::Key && !finger.ending) finger.ending = TouchPhase::Canceled;
    }
}

void Advance(Finger& finger) {
    // The first frame shows the press as it was, Began at its own position, even if the finger has
    // since moved or let go; that follows one frame later.
    if (std::exchange(finger.isNew, false)) return;

    Touch& touch = finger.shown;
    // Measured from the position last shown: shown at x = 10, then fed 12 and 15, the delta is 5.
    touch.delta = finger.latest - touch.position;
    touch.position = finger.latest;
    // An ending outranks movement, but the delta is set all the same, so the last stretch before
    // the release is not lost.
    touch.phase = finger.ending.value_or(touch.delta == glm::vec2{} ? TouchPhase::Stationary : TouchPhase::Moved);
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Current().touches;
}

bool Input::BackPressed() {
    return Current().shown.back;
}

bool Input::FunctionKeyPressed(int number) {
    return std::ranges::count(Current().shown.functionKeys, number) > 0;
}

bool Input::MultiTouch() {
    return Current().multiTouch;
}

void Input::SetMultiTouch(bool on) {
    Current().multiTouch = on;
    // Fingers from the screen or mouse that are already down are left to finish.
    if (!on) CancelKeyFingers();
}

void Input::SetKeyFingerPoints(std::optional<KeyFingerPoints> points) {
    Current().keyPoints = points;
    if (!points) CancelKeyFingers();
}

std::optional<glm::vec2> Input::MousePosition() {
    return Current().mouse;
}

glm::vec2 Input::Wheel() {
    return Current().shown.wheel;
}

std::span<const TextEdit> Input::TextEdits() {
    return Current().shown.edits;
}

bool Input::WantsText() {
    return Current().wantsText;
}

void Input::SetWantsText(bool wanted) {
    Current().wantsText = wanted;
}

void InputFeed::Press(Contact contact, glm::vec2 position) {
    State& state = Current();
    const bool anyHeld = std::ranges::any_of(state.fingers, [](const Finger& finger) { return !finger.ending; });
    // A second press of a held contact is dropped, and so is any new contact while another is held
    // with multi-touch off. The later moves and release of a refused contact then find no finger.
    if (FindHeld(contact) || (anyHeld && !state.multiTouch)) return;

    const Touch touch{.fingerId = FreeFingerId(), .source = contact.source, .position = position};
    state.fingers.push_back({.contact = contact, .shown = touch, .latest = position});
}

void InputFeed::Move(Contact contact, glm::vec2 position) {
    if (Finger* finger = FindHeld(contact)) finger->latest = position;
}

void InputFeed::Release(Contact contact) {
    if (Finger* finger = FindHeld(contact)) finger->ending = TouchPhase::Ended;
}

void InputFeed::CancelAll() {
    for (Finger& finger : Current().fingers) {
        if (!finger.ending) finger.ending = TouchPhase::Canceled;
    }
}

void InputFeed::PressKeyFinger(int key) {
    const State& state = Current();
    // While text is wanted the letters type and do not touch. ReleaseKeyFinger has no such
    // condition, so a key that went down earlier can still let go.
    if (state.multiTouch && state.keyPoints && !state.wantsText) {
        Press({TouchSource::Key, key}, state.keyPoints->at(key));
    }
}

void InputFeed::ReleaseKeyFinger(int key) {
    Release({TouchSource::Key, key});
}

void InputFeed::Hover(std::optional<glm::vec2> position) {
    Current().mouse = position;
}

void InputFeed::TurnWheel(glm::vec2 notches) {
    Current().gathered.wheel += notches;
}

void InputFeed::PressBack() {
    Current().gathered.back = true;
}

void InputFeed::PressFunctionKey(int number) {
    Current().gathered.functionKeys.push_back(number);
}

void InputFeed::Edit(TextEdit edit) {
    Current().gathered.edits.push_back(std::move(edit));
}

void InputFeed::BeginFrame() {
    State& state = Current();
    // Leaves the gathered strokes empty, so each stroke shows for one frame.
    state.shown = std::exchange(state.gathered, {});

    // Must come before Advance: it removes the fingers whose end the previous frame showed, which
    // also frees their ids.
    std::erase_if(state.fingers, [](const Finger& finger) { return !finger.shown.IsDown(); });
    // The list is refilled in place, so a span from Touches must not be kept past the frame.
    state.touches.clear();
    for (Finger& finger : state.fingers) {
        Advance(finger);
        state.touches.push_back(finger.shown);
    }
}

void InputFeed::Reset() {
    Current() = State{};
}

}  // namespace Engine
