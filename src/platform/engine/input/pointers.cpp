/*
 * Turns the touches and the mouse of each frame into calls on the listeners of nodes.
 * JoinFrameLoop ties it to the World: Poll takes in what was fed, Input runs Dispatch, and Reset
 * clears both sides. A finger has one Press, made by Begin, updated by Follow and closed by End,
 * and the nodes found when it went down stay its targets wherever it moves. Listeners run in the
 * midst of this and may change the scene, so the state is brought up to date before they are
 * called.
 */
#include "platform/engine/input/pointers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/graphics/draw_order.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/input_feed.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/world.h"
#include "platform/runtime/log.h"

namespace Engine::Pointers {
namespace {

/// How far a finger moves, in screen pixels, before its press becomes a drag.
constexpr float DRAG_THRESHOLD = 10;

/// One finger from its press to its release.
struct Press {
    PointerEvent event;
    // Both are sought upwards from the same hit and may differ: for a button in a list, the button
    // is pressed and the list is draggable.
    Ref<Node> pressed, draggable;
    bool dragging = false;
};

struct State {
    /// Room for both hands, so that a play's first chord allocates nothing.
    State() { presses.reserve(16); }

    std::vector<Press> presses;
    // The node last pressed is remembered after its finger has lifted, so that the next press can
    // tell it WhenPressedElsewhere.
    Ref<Node> hovered, lastPressed;
    bool enabled = true;
};

State& Current() {
    static State state;
    return state;
}

template <class Listener>
Listener* AsListener(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
Ref<Node> NearestWith(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsListener<Listener>(*component)) return node;
        }
    }
    return {};
}

/// A listener may destroy its node, so the node is checked again before each.
template <class Listener, class Call>
void ForEach(Ref<Node> node, Call call) {
    // Index and size are read afresh on each turn, because a call may change the list of
    // components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (Listener* listener = AsListener<Listener>(*node->Components()[i])) Log::Guard([&] { call(*listener); });
    }
}

template <class Listener, class... Arguments>
void Send(Ref<Node> node, void (Listener::*handler)(const Arguments&...), const Arguments&... arguments) {
    ForEach<Listener>(node, [&](Listener& listener) { (listener.*handler)(arguments...); });
}

void Begin(const Touch& touch) {
    const Ref<Node> hit = NodeAt(touch.position);
    const Press press{
        .event = {.fingerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position},
        .pressed = PressTargetOf(hit),
        .draggable = NearestWith<DragListener>(hit)};
    Current().presses.push_back(press);

    // Replaced even when the press hit no listener, so a press on empty space also counts as
    // elsewhere, and a second one there tells nobody again.
    const Ref<Node> before = std::exchange(Current().lastPressed, press.pressed);
    if (before != press.pressed) Send(before, &PointerListener::WhenPressedElsewhere);
    Send(press.pressed, &PointerListener::WhenPressed, press.event);
    Send(press.draggable, &DragListener::WhenDragPossible, press.event);
}

void BeginDrag(Press& press) {
    press.dragging = true;
    press.event.delta = press.event.position - press.event.pressPosition;
    Send(press.draggable, &DragListener::WhenDragBegins, press.event);

    // A button in a list lets go once the list moves.
    if (press.pressed != press.draggable) {
        // Emptying `pressed` keeps End from sending a second release or a click.
        Send(std::exchange(press.pressed, {}), &PointerListener::WhenReleased, press.event);
    }
}

// A node follows one finger at a time. A second finger on the same list can begin its own drag
// only after the first has ended.
bool IsDragged(const Ref<Node>& node) {
    return std::ranges::any_of(Current().presses,
                               [&](const Press& press) { return press.dragging && press.draggable == node; });
}

void Follow(Press& press, const Touch& touch) {
    press.event.delta = touch.position - press.event.position;
    press.event.position = touch.position;
    // The position is stored before this return, since End needs it even for presses that cannot
    // drag.
    if (!press.draggable || press.event.delta == glm::vec2{}) return;

    // Measured straight from the press, not along the path: from (100, 100) to (108, 106) is
    // exactly 10 and begins a drag.
    const bool isFar = glm::distance(touch.position, press.event.pressPosition) >= DRAG_THRESHOLD;
    if (!press.dragging && isFar && !IsDragged(press.draggable)) BeginDrag(press);
    // On the frame where a drag begins, this follows WhenDragBegins with the same delta, the whole
    // way since the press.
    if (press.dragging) Send(press.draggable, &DragListener::WhenDragged, press.event);
}

void End(const Press& press, bool mayClick) {
    // Decided before WhenReleased runs, since that listener may change what lies under the finger.
    // Comparing press targets lets a finger lift over another graphic of the same button and still
    // click.
    const bool clicks = mayClick && press.pressed && PressTargetOf(NodeAt(press.event.position)) == press.pressed;
    Send(press.pressed, &PointerListener::WhenReleased, press.event);
    if (clicks) Send(press.pressed, &PointerListener::WhenClicked, press.event);
    if (press.dragging) Send(press.draggable, &DragListener::WhenDragEnds, press.event);
}

void Deliver(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);

    auto& presses = Current().presses;
    const auto press = std::ranges::find(presses, touch.fingerId, [](const Press& p) { return p.event.fingerId; });
    // Touches that began while pointers were off have no Press and are ignored to their end.
    if (press == presses.end()) return;

    Follow(*press, touch);
    if (touch.IsDown()) return;

    // Copied out and erased before End, so the listeners run with this press already gone from the
    // list.
    const Press ended = *press;
    presses.erase(press);
    End(ended, touch.phase == TouchPhase::Ended);
}

void Hover(Ref<Node> node) {
    const Ref<Node> before = std::exchange(Current().hovered, node);
    if (before == node) return;

    Send(before, &PointerListener::WhenLeft);
    Send(node, &PointerListener::WhenEntered);
}

void TurnWheel(Ref<Node> node, glm::vec2 position) {
    bool taken = false;
    while (!taken && (node = NearestWith<WheelListener>(node))) {
        // Fetched first, because a listener may destroy the node.
        const Ref<Node> parent = node->Parent();
        ForEach<WheelListener>(node, [&](WheelListener& listener) {
            // Every listener on the node hears the notches; if at least one takes them, the climb
            // stops here.
            taken |= listener.WhenWheelTurned({.position = position}, Input::Wheel());
        });
        node = parent;
    }
}

void DeliverMouse() {
    const auto position = Input::MousePosition();
    const Ref<Node> hit = position ? NodeAt(*position) : Ref<Node>();
    Hover(PressTargetOf(hit));
    // The wheel is left out while any press is under way.
    if (hit && Input::Wheel() != glm::vec2{} && Current().presses.empty()) TurnWheel(hit, *position);
}

void Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        // Asked again for each touch, since a listener may switch pointers off halfway; the code
        // below then ends the open presses in the same frame.
        if (Enabled() && touch.source != TouchSource::Key) Deliver(touch);
    }
    if (Enabled()) return DeliverMouse();

    for (const Press& press : std::exchange(Current().presses, {})) End(press, false);
    Hover({});
}

}  // namespace

bool Enabled() {
    return Current().enabled;
}

void SetEnabled(bool enabled) {
    Current().enabled = enabled;
}

Ref<Node> NodeAt(glm::vec2 position) {
    const Ref<Graphic> graphic = HitTest(position);
    return graphic ? Ref<Node>(graphic->GetNode()) : Ref<Node>();
}

Ref<Node> PressTargetOf(Ref<Node> hit) {
    return NearestWith<PointerListener>(hit);
}

// Goes straight to the listeners with no Press, so neither the threshold nor Enabled matters. All
// four events carry the full delta: from (0, 0) to (0, 50) it is (0, 50) even at the start.
void Swipe(Ref<Node> node, glm::vec2 from, glm::vec2 to) {
    const PointerEvent start{.position = from, .delta = to - from, .pressPosition = from};
    const PointerEvent end{.position = to, .delta = to - from, .pressPosition = from};
    Send(node, &DragListener::WhenDragPossible, start);
    Send(node, &DragListener::WhenDragBegins, start);
    Send(node, &DragListener::WhenDragged, end);
    Send(node, &DragListener::WhenDragEnds, end);
}

void JoinFrameLoop() {
    static bool joined = false;
    // Joining twice would run BeginFrame twice per poll, and the second run would replace the
    // fresh strokes with none.
    if (std::exchange(joined, true)) return;

    World::On(World::Phase::Poll).Add(&InputFeed::BeginFrame);
    World::On(World::Phase::Input).Add(&Dispatch);
    World::On(World::Phase::Reset).Add([] {
        InputFeed::Reset();
        // A fresh State also switches pointers on again.
        Current() = {};
    });
}

}  // namespace Engine::Pointers
