#include "gantry/engine/Gantry.h"

#include "gantry/engine/core/ProcessManager.h"
#include "platform/core/Error.h"

namespace gantry {

namespace {
struct Facade {
    bool started = false;
    std::unique_ptr<ProcessManager> processManager;
};
Facade& facade() {
    static Facade f;
    return f;
}
} // namespace

void Gantry::startup() {
    Facade& f = facade();
    if (f.started) {
        throw platform::Error("You can only call Gantry.startup once.");
    }
    if (!f.processManager) {
        f.processManager = std::make_unique<ProcessManager>();
    }
    f.started = true;
}

bool Gantry::started() {
    return facade().started;
}

ProcessManager* Gantry::processManager() {
    return facade().processManager.get();
}

void Gantry::callLater(std::function<void()> method) {
    ProcessManager* manager = facade().processManager.get();
    if (manager == nullptr) {
        throw platform::Error("Gantry.callLater: the framework is not started; call Gantry.startup first.");
    }
    manager->callLater(std::move(method));
}

void Gantry::reset() {
    Facade& f = facade();
    f.started = false;
    f.processManager.reset();
}

} // namespace gantry
