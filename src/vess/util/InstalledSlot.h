#pragma once

namespace vess::util {

// The process-wide slot through which a subsystem above serves the game below it: the subsystem's
// wiring installs its implementation before anything asks and takes it back when it goes, and
// while nothing is installed every ask gets `Holder::none()`, the answer that does the least harm.
// `Holder` is the class that names the slot:
//
//     class QuestStatus : public vess::util::InstalledSlot<QuestStatus, IQuestStatus> {
//     public:
//         [[nodiscard]] static IQuestStatus& none();
//     };
//
// The implementation must outlive its installation.
template <class Holder, class Interface> class InstalledSlot {
public:
    InstalledSlot() = delete;

    [[nodiscard]] static Interface& get() {
        Interface* implementation = slot();
        return implementation != nullptr ? *implementation : Holder::none();
    }
    // Null puts the default back.
    static void install(Interface* implementation) { slot() = implementation; }
    [[nodiscard]] static bool isInstalled() { return slot() != nullptr; }

private:
    static Interface*& slot() {
        static Interface* implementation = nullptr;
        return implementation;
    }
};

} // namespace vess::util
