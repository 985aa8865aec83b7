#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gantry {

class GTGroup;
class GTObject;
class NameManager;
class ProcessManager;
class TemplateManager;

// The game-object framework's static facade. `startup` makes its managers once per process; the
// soft restart of the game does not touch them. Until then the accessors give null, and nothing
// that registers, groups or thinks may be used.
class Gantry {
public:
    Gantry() = delete;

    // Makes what is missing: the name manager, the root group "RootGroup" (current group before it
    // is initialised, so it belongs to no group), the process manager, the template manager.
    // Throws "You can only call Gantry.startup once." when started already.
    static void startup();
    [[nodiscard]] static bool started();
    [[nodiscard]] static NameManager* nameManager();
    [[nodiscard]] static ProcessManager* processManager();
    // The same for what keeps it beyond a call: `reset` frees it, and what was made while it ran
    // may be let go of only after that (the process reset runs in the order things were first made).
    [[nodiscard]] static std::weak_ptr<ProcessManager> processManagerHandle();
    [[nodiscard]] static TemplateManager* templateManager();
    [[nodiscard]] static const std::shared_ptr<GTGroup>& rootGroup();

    // The group new objects join; never null once started.
    [[nodiscard]] static const std::shared_ptr<GTGroup>& currentGroup();
    // Throws "You cannot set the currentGroup to null; it must always be a valid GTGroup." for null.
    static void setCurrentGroup(std::shared_ptr<GTGroup> group);

    // A call on the next advance of the framework's process manager.
    static void callLater(std::function<void()> method);
    // The object of that name or alias, or null.
    [[nodiscard]] static std::shared_ptr<GTObject> lookup(const std::string& objectName);

    // Back to the state before `startup` (the test fixture's fresh start). Not part of the soft
    // restart: the game starts the framework once per process.
    static void reset();
};

} // namespace gantry
