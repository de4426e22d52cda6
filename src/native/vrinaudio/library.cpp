/*
 * Keeps the one Library that the vrin_ calls share, sorts failures into its error fields, and
 * hands out mixed sound by Pull. Pull holds the library lock while Mix takes the mixer's own.
 */
#include "native/vrinaudio/library.h"

#include <algorithm>

#include "native/vrinaudio/manual_output.h"

namespace Vrin::Mixing {

Session& Library::Started(Code otherwise) const {
    if (!session) throw Failure{otherwise};
    return *session;
}

void Library::Remember(Code failure) {
    lastError = failure;
    // The range runs downward: ERR_OV_FAIL is its lowest number and ERR_IO_ALREADY_INIT its
    // highest, both included.
    if (failure <= ERR_IO_ALREADY_INIT && failure >= ERR_OV_FAIL) lastSourceError = failure;
    if (failure == ERR_INIT_FAILED_ALC_OPEN_DEVICE) lastDeviceError = failure;
}

Library& Library::Instance() {
    // Never destroyed: the device may still be pulling while the process exits.
    static auto& library = *new Library;
    return library;
}

void SetManualOutput(bool manual) {
    Call([manual](Library& library) { library.manualOutput = manual; });
}

void Pull(std::span<float> output, uint64_t heardAt) {
    Call([&](Library& library) {
        if (library.session) {
            library.session->GetMixer().Mix(output, heardAt);
        } else {
            std::ranges::fill(output, 0.0F);
        }
    });
}

}  // namespace Vrin::Mixing
