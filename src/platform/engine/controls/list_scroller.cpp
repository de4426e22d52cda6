/*
 * Shows a long list through the few cells that the viewport covers. Reload lays out the source's
 * lengths as slots; ShowCellsInView compares the slots with the viewport, sends cells out of view
 * to the waiting room and has the source fill those that come in, as a rule through TakeCell.
 * Moves by the ScrollView arrive through its `moved` listener and moves from code through MoveTo,
 * and both end in FollowView. Prepare builds the nodes on first need, so View() and Container()
 * also work before WhenCreated.
 */
#include "platform/engine/controls/list_scroller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/time.h"

namespace Engine {

void ListScroller::SetSource(ListSource* source) {
    source_ = source;
    reloadPending_ = true;
}

ScrollView& ListScroller::View() {
    Prepare();
    return *view_;
}

RectTransform& ListScroller::Container() {
    Prepare();
    return *container_;
}

// The old cells go to the waiting room before ShowCellsInView asks for new ones, so that TakeCell
// can reuse them. Setting lastPosition_ here keeps FollowView from reporting the reload as a
// scroll.
void ListScroller::Reload(float fraction) {
    reloadPending_ = snapPending_ = false;
    StopJump();
    View().Stop();
    for (const Ref<ListCell>& cell : std::exchange(activeCells_, {})) Recycle(cell);
    MeasureSlots();

    const bool isLooping = loops && dataCount_ > 0;
    // In a loop, fraction 0 is the start of the middle copy and 1 is a whole copy later: with
    // PositionOf(0) at 3020, a leading padding of 20 and a loop length of 1000, 0.5 gives 3500.
    const float origin = isLooping ? PositionOf(0) - padding.Leading(direction) : 0;
    WriteContentPosition(origin + Clamp01(fraction) * (isLooping ? LoopLength() : ScrollLength()));
    lastPosition_ = Position();
    ShowCellsInView();
}

void ListScroller::RefreshCells() {
    for (size_t i = 0; i < activeCells_.size(); ++i) {
        if (activeCells_[i]) activeCells_[i]->RefreshCellView();
    }
}

// Slot starts include the leading padding, so they shift by its change: from 10 to 25, by 15. The
// differences need the old padding, hence the late assignment.
void ListScroller::ApplyPadding(const Padding& newPadding) {
    const float shift = newPadding.Leading(direction) - padding.Leading(direction);
    Vec2 size = Container().SizeDelta();
    size[Index(direction)] += newPadding.Total(direction) - padding.Total(direction);
    Container().SetSizeDelta(size);

    padding = newPadding;
    for (Slot& slot : slots_) slot.start += shift;
    for (const Ref<ListCell>& cell : activeCells_) {
        if (cell) Place(*cell);
    }
}

Ref<ListCell> ListScroller::TakeCell(const Shared<Prefab>& prefab) {
    Prepare();
    const std::string& identifier = prefab->Prototype().Get<ListCell>()->identifier;
    for (const auto& node : waitingRoom_->Children()) {
        const Ref<ListCell> cell = node->Get<ListCell>();
        if (!cell || cell->identifier != identifier) continue;

        cell->GetNode().SetParent(container_->GetNode());
        return cell;
    }
    return prefab->Instantiate(container_->GetNode())->Get<ListCell>();
}

int ListScroller::CellCount() {
    return source_ ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
}

float ListScroller::ViewLength() {
    return Container().GetNode().Parent()->GetRectTransform().Size()[Index(direction)];
}

float ListScroller::ScrollLength() {
    return std::max(0.0f, Container().Size()[Index(direction)] - ViewLength());
}

float ListScroller::Position() {
    const Vec2 anchored = Container().AnchoredPosition();
    return direction == Axis::Horizontal ? 0 - anchored.x : anchored.y;
}

void ListScroller::SetPosition(float position) {
    if (!std::isnan(position)) MoveTo(Clamp(position, 0.0f, ScrollLength()));
}

float ListScroller::Velocity() {
    return View().Velocity()[Index(direction)];
}

void ListScroller::SetVelocity(float velocity) {
    View().SetVelocity(direction == Axis::Horizontal ? Vec2(velocity, 0) : Vec2(0, velocity));
}

float ListScroller::PositionOf(int dataIndex) const {
    return slots_.empty() ? 0 : slots_[MiddleCopyStart() + Clamp(dataIndex, 0, dataCount_ - 1)].start;
}

// Half the gap before a cell counts as that cell's. With starts 0, 110 and 220 and a spacing of
// 10, position 104 looks up 109 and gives cell 0, while 106 looks up 111 and gives cell 1. No
// slots also give 0, so the callers here check for that first.
int ListScroller::CellIndexAt(float position) const {
    const auto after = std::ranges::upper_bound(slots_, position + spacing / 2, {}, &Slot::start);
    return std::max(0, static_cast<int>(after - slots_.begin()) - 1);
}

Task ListScroller::JumpTo(int dataIndex, ListJump jump) {
    if (reloadPending_) Reload();
    StopJump();
    View().Stop();

    // In a loop the jump goes to the nearest copy.
    const float from = Position();
    std::optional<float> nearest;
    const int first = dataCount_ > 0 ? Clamp(dataIndex, 0, dataCount_ - 1) : 0;
    // Visits the same cell in each copy. Without a loop dataCount_ equals the slot count, so there
    // is one pass; an empty list has none, and the step of 0 is not reached.
    for (int index = first; index < std::ssize(slots_); index += dataCount_) {
        const float target = TargetOf(index, jump);
        if (!nearest || std::abs(target - from) < std::abs(*nearest - from)) nearest = target;
    }
    const float target = Clamp(nearest.value_or(0), 0.0f, ScrollLength());

    const bool takesTime = jump.curve != JumpCurve::Immediate && jump.seconds > 0;
    if (takesTime && target != from && GetNode().IsActiveInTree()) return jump_ = StartTask(Glide(target, jump));

    MoveTo(target);
    jump.done();
    return {};
}

// The new generation keeps a Glide that is just then inside its last MoveTo from calling `done` or
// clearing a newer jump_.
void ListScroller::StopJump() {
    ++jumpGeneration_;
    std::exchange(jump_, {}).Stop();
}

bool ListScroller::IsScrolling() {
    return View().IsDragging() || Velocity() != 0;
}

void ListScroller::WhenCreated() {
    Prepare();
}

void ListScroller::WhenEnabled() {
    lastPosition_ = Position();
}

void ListScroller::LateEachFrame() {
    if (reloadPending_) Reload();
    if (View().IsDragging()) {
        StopJump();
    } else if (!IsJumping()) {
        // Not during a drag or a jump: ScrollView works out the dragged position from where the
        // drag began, and Glide from a fixed start and target, so either would undo a shift by
        // whole copies.
        KeepLoopCentred();
        Snap();
    }
    ShowCellsInView();
}

void ListScroller::Prepare() {
    if (container_) return;

    view_ = GetNode().Get<ScrollView>();
    if (!view_) view_ = GetNode().Add<ScrollView>();
    Node& viewport = view_->viewport ? view_->viewport->GetNode() : GetNode();

    container_ = Node::Create("Cells", viewport).GetRectTransform();
    container_->SetSizeDelta({});
    waitingRoom_ = Node::Create("Waiting", viewport);
    waitingRoom_->SetActive(false);

    view_->content = container_;
    view_->moved.Add({this, [this](Vec2) { FollowView(true); }});
    OrientContainer();
}

void ListScroller::OrientContainer() {
    const bool isHorizontal = direction == Axis::Horizontal;
    view_->horizontal = isHorizontal;
    view_->vertical = !isHorizontal;
    // Pivot and anchors at the leading edge make position 0 show the list's start. Across the
    // direction the anchors stretch, so a size of 0 there fills the viewport.
    container_->SetPivot({0, 1});
    container_->SetAnchors({0, isHorizontal ? 0 : 1}, {isHorizontal ? 0 : 1, 1});
}

void ListScroller::MeasureSlots() {
    slots_.clear();
    dataCount_ = 0;

    std::vector<float> lengths(CellCount());
    float oneCopy = 0;
    for (int i = 0; i < std::ssize(lengths); ++i) {
        lengths[i] = source_->GetCellViewSize(*this, i);
        oneCopy += lengths[i] + spacing;
    }

    // A loop has, on either side of its middle copy, enough copies for a drag across the whole viewport.
    const int copies = loops && oneCopy > 0 ? 1 + 2 * std::max(1, CeilToInt(2 * ViewLength() / oneCopy)) : 1;
    float start = padding.Leading(direction);
    for (int copy = 0; copy < copies; ++copy) {
        for (const float length : lengths) {
            slots_.push_back({start, length});
            start += length + spacing;
        }
    }
    dataCount_ = static_cast<int>(lengths.size());

    Vec2 size;
    size[Index(direction)] = start - (slots_.empty() ? 0 : spacing) + padding.Trailing(direction);
    OrientContainer();
    container_->SetSizeDelta(size);
}

// The number of copies is odd, so integer halving finds the middle one: 35 slots for 5 cells are 7
// copies, 7 / 2 is 3, and the middle copy starts at slot 15.
int ListScroller::MiddleCopyStart() const {
    return dataCount_ > 0 ? static_cast<int>(slots_.size()) / dataCount_ / 2 * dataCount_ : 0;
}

float ListScroller::LoopLength() const {
    return std::ssize(slots_) > dataCount_ ? slots_[dataCount_].start - slots_[0].start : 0;
}

void ListScroller::MoveTo(float position) {
    View().Stop();
    WriteContentPosition(position);
    FollowView(false);
}

void ListScroller::WriteContentPosition(float position) {
    Container().SetAnchoredPosition(direction == Axis::Horizontal ? Vec2(-position, 0) : Vec2(0, position));
}

void ListScroller::FollowView(bool maySnap) {
    // Also drops the echo of MoveTo: the ScrollView reports that move later through `moved`, when
    // lastPosition_ already matches. Otherwise a snap's own jump would ask for another snap.
    if (std::exchange(lastPosition_, Position()) == Position()) return;

    snapPending_ = maySnap;
    ShowCellsInView();
    scrolled();
}

void ListScroller::KeepLoopCentred() {
    const float length = LoopLength();
    if (length <= 0) return;

    // Rounds down on both sides of the middle copy. If that starts at 3000 and the loop length is
    // 1000, position 4200 gives 1 and becomes 3200, and 2900 gives -1 and becomes 3900.
    const int copies = FloorToInt((Position() + padding.Leading(direction) - PositionOf(0)) / length);
    if (copies == 0) return;

    WriteContentPosition(Position() - copies * length);
    // The shift shows the same picture, so it is not reported as a scroll, and the cells stay
    // filled and only take over the matching slots.
    lastPosition_ = Position();
    for (const Ref<ListCell>& cell : activeCells_) {
        if (!cell) continue;

        cell->cellIndex -= copies * dataCount_;
        Place(*cell);
    }
}

void ListScroller::Snap() {
    if (!snapping || !snapPending_ || dataCount_ == 0 || std::abs(Velocity()) > snapSpeed) return;

    snapPending_ = false;
    JumpTo(CellIndexAt(Position() + ViewLength() * Clamp01(snapWatchOffset)) % dataCount_, snapJump);
}

void ListScroller::ShowCellsInView() {
    if (slots_.empty() || !source_) return;

    // A cell that only touches the viewport's far edge is not in view.
    const float end = Position() + ViewLength();
    const int first = CellIndexAt(Position());
    int last = CellIndexAt(end);
    if (last > first && slots_[last].start >= end) --last;

    // Recycling comes before showing, so a cell that leaves at one end can serve at the other in
    // the same pass. Going backwards keeps the remaining indices right after an erase.
    for (size_t i = activeCells_.size(); i-- > 0;) {
        const Ref<ListCell> cell = activeCells_[i];
        if (cell && cell->cellIndex >= first && cell->cellIndex <= last) continue;

        activeCells_.erase(activeCells_.begin() + i);
        Recycle(cell);
    }
    for (int index = first; index <= last && index < std::ssize(slots_); ++index) Show(index);
}

void ListScroller::Show(int cellIndex) {
    const auto comesAfter = [cellIndex](const Ref<ListCell>& cell) { return cell && cell->cellIndex >= cellIndex; };
    const auto present = std::ranges::find_if(activeCells_, comesAfter);
    if (present != activeCells_.end() && (*present)->cellIndex == cellIndex) return;

    const int dataIndex = cellIndex % dataCount_;
    const Ref<ListCell> cell = source_->GetCellView(*this, dataIndex, cellIndex);
    if (!cell) return;

    cell->cellIndex = cellIndex;
    cell->dataIndex = dataIndex;
    cell->active = true;
    // Searched anew, because the source's code ran since the first search and may have changed
    // activeCells_. The order by cell index must hold for both searches.
    const auto place = activeCells_.insert(std::ranges::find_if(activeCells_, comesAfter), cell);
    const int order = static_cast<int>(place - activeCells_.begin());

    Node& node = cell->GetNode();
    if (node.RawParent() != &container_->GetNode()) node.SetParent(container_->GetNode());
    node.SetSiblingIndex(order);
    Place(*cell);
    node.SetActive(true);
}

void ListScroller::Place(ListCell& cell) {
    if (cell.cellIndex < 0 || cell.cellIndex >= std::ssize(slots_)) return;

    const auto [start, length] = slots_[cell.cellIndex];
    RectTransform& rect = cell.GetRectTransform();
    rect.SetAnchors(container_->AnchorMin(), container_->AnchorMax());
    if (direction == Axis::Horizontal) {
        rect.SetOffsets({start, padding.bottom}, {start + length, -padding.top});
    } else {
        // The y axis points up: a slot at 110 of length 100 spans -210 to -110.
        rect.SetOffsets({padding.left, -start - length}, {-padding.right, -start});
    }
}

void ListScroller::Recycle(const Ref<ListCell>& cell) {
    if (!cell) return;

    cell->active = false;
    cell->GetNode().SetParent(waitingRoom_);
}

// A cell at 220 of length 100, in a viewport of 300 with both offsets 0.5, gives 220 + 50 - 150 =
// 120. JumpTo clamps the result.
float ListScroller::TargetOf(int cellIndex, const ListJump& jump) {
    const float before = jump.countsSpacing && cellIndex > 0 ? spacing : 0;
    const float after = jump.countsSpacing && cellIndex + 1 < std::ssize(slots_) ? spacing : 0;
    const auto [start, length] = slots_[cellIndex];
    return start - before + (before + length + after) * jump.cellOffset - ViewLength() * jump.viewOffset;
}

Routine ListScroller::Glide(float target, ListJump jump) {
    const unsigned generation = jumpGeneration_;
    const float from = Position();
    for (float elapsed = 0; elapsed < jump.seconds;) {
        co_yield NextFrame{};
        elapsed += Time::UnscaledDelta();
        MoveTo(elapsed < jump.seconds ? Lerp(from, target, ProgressOf(jump.curve, elapsed / jump.seconds)) : target);
    }
    if (generation != jumpGeneration_) co_return;

    // Cleared before `done`, so that the callback finds no jump under way and can start the next
    // one.
    jump_ = {};
    jump.done();
}

}  // namespace Engine
