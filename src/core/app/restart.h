#pragma once

#include "platform/engine/scene/component.h"

namespace Program {

/// The soft restart: from a scene of its own, it frees what the old application held and loads the first scene again.
class Restart : public Engine::Component {
public:
    static constexpr const char* SCENE = "Restart";

    /// Starts a restart unless one is running. The game asks through App::Reset.
    static void Open();

    /// Until ten frames after the first scene is back.
    static bool IsRestarting() { return isRestarting_; }
    /// The restarts that this process has completed.
    static int Generation() { return generation_; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    /// The world has ended under a running restart.
    static void Abandon();

    static inline bool isRestarting_ = false;
    static inline int generation_ = 0;

    int frameCount_ = 0;
};

}  // namespace Program
