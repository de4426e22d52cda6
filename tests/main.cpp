#include <cstdlib>

#include <gmock/gmock.h>

// The graphics driver keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libglapi\n";
}

// Those suppressions go by library name, so the driver has to stay loaded after its window has closed.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    // Tests need no display, sound card or keyring, and must not touch the developer's own.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("LP_NUM_THREADS", "2", 0);
    // SDL would make an event of SIGTERM and SIGINT that only a frame loop reads; they must end a test program.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
