#pragma once

#include <span>
#include <vector>

#include "platform/engine/controls/jump_curve.h"
#include "platform/engine/controls/list_cell.h"
#include "platform/engine/layout/padding.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Engine {

class Prefab;
class ScrollView;

/// Which point of a cell a jump brings where, and how.
struct ListJump {
    float viewOffset = 0;        ///< The place in the viewport, as a fraction from its leading edge.
    float cellOffset = 0;        ///< The point of the cell, as a fraction from its leading edge.
    bool countsSpacing = false;  ///< The gaps to the cell's neighbours count as part of it.
    JumpCurve curve = JumpCurve::Immediate;
    float seconds = 0;
    Action done;  ///< Not called for a jump that is stopped or replaced.
};

/// A list of any length of which only the cells in view exist. It drives the ScrollView of its node (adding one if
/// there is none) and makes that view's content. Positions are units from the list's start, rightwards or downwards.
///
/// Each cell is anchored in its own slot and stretched across the list, so a cell may resize itself about its pivot
/// without moving the others. A subclass that overrides a hook calls the base's.
class ListScroller : public Component {
public:
    // Set by the scene; a later change shows at the next reload.
    Axis direction = Axis::Vertical;
    float spacing = 0;
    Padding padding;
    bool loops = false;

    /// Once a released list is slower than `snapSpeed`, the cell at `snapWatchOffset` of the viewport jumps into place.
    bool snapping = false;
    float snapSpeed = 200;
    float snapWatchOffset = 0.5f;
    ListJump snapJump{.viewOffset = 0.5f, .cellOffset = 0.5f, .curve = JumpCurve::OutCubic, .seconds = 0.25f};

    Action scrolled;  ///< After every move, but not after a reload.

    /// The source must outlive its use here. The list reloads in the next frame unless told to sooner.
    void SetSource(ListSource* source);
    ListSource* Source() const { return source_; }

    ScrollView& View();
    /// The parent of the cells in view.
    RectTransform& Container();

    /// Asks the source again for everything, and shows the list at `fraction` (0..1) of its scroll length.
    void Reload(float fraction = 0);
    /// Calls RefreshCellView on the cells in view.
    void RefreshCells();
    /// Sets the padding and moves the cells to match.
    void ApplyPadding(const Padding& newPadding);

    /// A waiting cell of the prefab's kind, or else a new one, under the container.
    Ref<ListCell> TakeCell(const Shared<Prefab>& prefab);
    std::span<const Ref<ListCell>> ActiveCells() const { return activeCells_; }

    /// As the source says now; 0 without one.
    int CellCount();
    float ViewLength();
    /// How far the list can move.
    float ScrollLength();

    /// Beyond 0..ScrollLength() while the list is pulled past an end; writing clamps.
    float Position();
    void SetPosition(float position);
    /// Of the content along the direction, as the ScrollView counts it.
    float Velocity();
    void SetVelocity(float velocity);

    /// The position at which the cell's leading edge meets the viewport's. In a loop, that of the middle copy.
    float PositionOf(int dataIndex) const;
    /// The cell index (copies included) whose slot holds a position, or the nearest.
    int CellIndexAt(float position) const;

    /// Replaces any jump under way, and goes no further than the list's ends. A jump that takes no time, or has no way
    /// to go, is done before this returns and gives an empty handle.
    Task JumpTo(int dataIndex, ListJump jump = {});
    void StopJump();
    /// False again once the jump's task is stopped, by whomever.
    bool IsJumping() const { return jump_.IsRunning(); }
    /// Whether it moves by drag or inertia.
    bool IsScrolling();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void LateEachFrame() override;

private:
    struct Slot {
        float start = 0, length = 0;
    };

    void Prepare();
    void OrientContainer();
    void MeasureSlots();
    int MiddleCopyStart() const;
    float LoopLength() const;
    void MoveTo(float position);
    void WriteContentPosition(float position);
    void FollowView(bool maySnap);
    void KeepLoopCentred();
    void Snap();

    void ShowCellsInView();
    void Show(int cellIndex);
    void Place(ListCell& cell);
    void Recycle(const Ref<ListCell>& cell);

    float TargetOf(int cellIndex, const ListJump& jump);
    Routine Glide(float target, ListJump jump);

    ListSource* source_ = nullptr;
    Ref<ScrollView> view_;
    Ref<RectTransform> container_;
    Ref<Node> waitingRoom_;                   ///< The inactive parent of the cells that wait to be reused.
    std::vector<Ref<ListCell>> activeCells_;  ///< By cell index.
    std::vector<Slot> slots_;
    int dataCount_ = 0;
    bool reloadPending_ = false;
    bool snapPending_ = false;
    float lastPosition_ = 0;
    Task jump_;
    unsigned jumpGeneration_ = 0;  ///< Tells a jump that a listener has stopped it from within its own step.
};

}  // namespace Engine
