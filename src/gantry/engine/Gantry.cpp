/*
 * Holds the framework's managers and groups in one function-local static and hands them out
 * through static accessors. Startup fills the empty slots, registers the framework's classes and
 * only then sets the started flag; reset empties the slots again, after which startup may run once
 * more. The accessors do not look at the flag but return what the slot holds, so a missing manager
 * shows as null, whereas callLater throws without one.
 */
#include "gantry/engine/Gantry.h"

#include "gantry/engine/FrameworkTypes.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/NameManager.h"
#include "gantry/engine/core/ProcessManager.h"
#include "gantry/engine/core/TemplateManager.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"

namespace gantry {

namespace {
// Owns what the accessors hand out, so a raw manager pointer taken from them is good only until
// reset.
struct Facade {
    bool started = false;
    std::unique_ptr<NameManager> nameManager;
    std::shared_ptr<GTGroup> rootGroup;
    std::shared_ptr<GTGroup> currentGroup;
    // Shared only so that what holds on to it past a call can hold it weakly (a reset frees it).
    std::shared_ptr<ProcessManager> processManager;
    std::unique_ptr<TemplateManager> templateManager;
};
// Built on first use, whichever accessor comes first; the language runs each static's initialiser
// once.
Facade& facade() {
    // The main loop is made first so that it outlives the process manager, whose tick provider
    // leaves the loop's frames when it goes at exit.
    static Facade f = [] {
        (void)platform::MainLoop::instance();
        return Facade{};
    }();
    // The framework starts once per process: a soft restart keeps it.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "gantry::Gantry", [] { Gantry::reset(); }, platform::ProcessReset::Scope::Process);
    return f;
}
} // namespace

void Gantry::startup() {
    Facade& f = facade();
    if (f.started) {
        throw platform::Error("You can only call Gantry.startup once.");
    }
    // Each slot is filled only when empty and the flag is set last, so a call that threw on the
    // way does not count as started and may be repeated.
    if (!f.nameManager) {
        f.nameManager = std::make_unique<NameManager>();
    }
    if (!f.rootGroup) {
        f.rootGroup = std::make_shared<GTGroup>();
        f.currentGroup = f.rootGroup;
        f.rootGroup->initialize("RootGroup");
    }
    if (!f.processManager) {
        f.processManager = std::make_shared<ProcessManager>();
    }
    if (!f.templateManager) {
        f.templateManager = std::make_unique<TemplateManager>();
    }
    registerFrameworkTypes();
    f.started = true;
}

bool Gantry::started() {
    return facade().started;
}

NameManager* Gantry::nameManager() {
    return facade().nameManager.get();
}

ProcessManager* Gantry::processManager() {
    return facade().processManager.get();
}

std::weak_ptr<ProcessManager> Gantry::processManagerHandle() {
    // A handle taken before startup is empty and stays empty, even once the manager has been made.
    return facade().processManager;
}

TemplateManager* Gantry::templateManager() {
    return facade().templateManager.get();
}

const std::shared_ptr<GTGroup>& Gantry::rootGroup() {
    // A reference to the slot itself, which a reset turns null; copy the pointer to keep the
    // group.
    return facade().rootGroup;
}

const std::shared_ptr<GTGroup>& Gantry::currentGroup() {
    return facade().currentGroup;
}

void Gantry::setCurrentGroup(std::shared_ptr<GTGroup> group) {
    if (!group) {
        throw platform::Error("You cannot set the currentGroup to null; it must always be a valid GTGroup.");
    }
    facade().currentGroup = std::move(group);
}

void Gantry::callLater(std::function<void()> method) {
    ProcessManager* manager = facade().processManager.get();
    if (manager == nullptr) {
        throw platform::Error("Gantry.callLater: the framework is not started; call Gantry.startup first.");
    }
    manager->callLater(std::move(method));
}

std::shared_ptr<GTObject> Gantry::lookup(const std::string& objectName) {
    NameManager* names = facade().nameManager.get();
    // Before startup there is no name manager, and a lookup finds nothing instead of failing.
    return names ? names->lookup(objectName) : nullptr;
}

void Gantry::reset() {
    Facade& f = facade();
    f.started = false;
    // The groups go while the name and process managers still exist, so what is destroyed with
    // them can still reach both. Right after startup both slots hold the same group, and it is
    // freed only when the second lets go.
    f.currentGroup.reset();
    f.rootGroup.reset();
    f.nameManager.reset();
    f.processManager.reset();
    f.templateManager.reset();
}

} // namespace gantry
