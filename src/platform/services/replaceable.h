#pragma once

#include <memory>

namespace Engine {

/// Base of a service that a phone would supply. `Service::MakeStandIn()` gives the desktop's own.
template <class Service>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Service& Get() {
        if (!Installed()) Installed() = Service::MakeStandIn();
        return *Installed();
    }

    /// Installs another implementation. After null, the next Get makes a fresh stand-in, as a new run would.
    static void Replace(std::shared_ptr<Service> service) { Installed() = std::move(service); }

private:
    static std::shared_ptr<Service>& Installed() {
        static std::shared_ptr<Service> service;
        return service;
    }
};

}  // namespace Engine
