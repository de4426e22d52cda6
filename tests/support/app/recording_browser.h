#pragma once

#include <string>
#include <vector>

#include "platform/services/browser.h"

namespace Testing {

/// Keeps the addresses that the game opens, as a machine with a browser or, with `starts` false, one without.
class RecordingBrowser : public Engine::Browser {
public:
    std::vector<std::string> opened;
    bool starts = true;

protected:
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return starts;
    }
};

}  // namespace Testing
