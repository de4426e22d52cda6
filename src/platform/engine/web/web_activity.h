#pragma once

namespace Engine {

/// Counts as one transfer under way for as long as it lives. The test driver holds its clock while there are any, so
/// that the speed of the machine never turns into a time-out. Safe on any thread.
class WebActivity {
public:
    WebActivity();
    WebActivity(const WebActivity&) = delete;
    WebActivity& operator=(const WebActivity&) = delete;
    ~WebActivity();

    /// Transfers end on threads of their own, so this falls without the frame loop running.
    static int Count();
};

}  // namespace Engine
