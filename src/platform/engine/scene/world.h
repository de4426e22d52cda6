#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/runtime/delegate.h"

namespace Engine {

class Component;
class Node;

/// The scene tree and its frame. One per process, on the main thread.
///
/// A frame is: Phase::Poll, scene loads, starts, Phase::Input, EachFrame, tasks, Phase::Animate, LateEachFrame,
/// deferred destruction, Phase::Layout, Phase::Mesh, Phase::Draw, and the tasks that wait for the end of the frame.
/// Components enabled along the way start before the next of those steps.
class World {
public:
    /// Where the engine's other systems take part.
    enum class Phase {
        Poll,     ///< Devices, sockets and transfers are read.
        Input,    ///< Pointer events reach the components.
        Animate,  ///< Clips are sampled.
        Layout,
        Mesh,
        Draw,
        Reset,  ///< Not part of a frame: Reset has destroyed the tree.
    };

    /// Listeners stay through Reset. What one throws is logged, and the phase's later listeners miss that frame.
    static Listeners<>& On(Phase phase);

    /// Runs one frame, as long as the Clock says it has been since the last.
    static void Step();

    /// The tops of all branches, of every scene, inactive ones included.
    static std::span<const std::unique_ptr<Node>> Roots();

    /// Changes whenever a node is added, removed, moved in the tree or switched, or a component is enabled or disabled.
    static uint64_t TreeRevision();

    /// Tells the components. The host does not step a paused world.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Asks the host to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Tells the components that the application ends, then resets.
    static void Quit();

    /// Destroys every node, forgets the registered scenes and prefabs, and starts time again. Not from within a frame.
    static void Reset();

private:
    static void NotifyAll(void (*hook)(Component&));
};

}  // namespace Engine
