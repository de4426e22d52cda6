#pragma once

#include <gtest/gtest.h>

#include "core/present/present.h"
#include "support/native/manual_mixer.h"
#include "support/platform/driver.h"

namespace Testing {

/// The real application on a Driver, with plain overlays and popups and with every hook empty. Fill the hooks that the
/// test needs, then Start. At the end the application and all content services are closed.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest();
    ~ApplicationTest() override;

    /// Loads the first scene, which opens the application at once. `firstPresent` is open on return.
    void Start(Program::Core::PresentType firstPresent = nullptr);

    /// Registers a scene for the present that holds an empty view.
    static void AddSceneFor(Program::Core::PresentType present);

    /// Steps until that present is the open one.
    void WaitForPresent(Program::Core::PresentType present);

    /// Steps until a soft restart that has been asked for is complete.
    void WaitForRestart();

    Driver game;
    ManualMixer mixer;
};

}  // namespace Testing
