#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The process's one reset list. Every singleton puts its `reset()` on it when it is made: it
// derives from `platform::Singleton<T, Scope>` (Singleton.h), whose `instance()` tracks it right
// after the object. A class with static state that is not reached through `instance()` tracks it
// itself, where the state is made:
//
//   [[maybe_unused]] static const bool tracked =
//       platform::ProcessReset::track("ns::Foo", [] { state = State(); });
//
// What a soft restart keeps says which of two scopes an entry is in. `Scope::Start` (the default)
// is state that the start-up builds again at every start: the soft restart resets it. State made
// once per process is tracked with `Scope::Process`: the platform layer's singletons (they stand in
// for the runtime the game runs on, which the desktop runtime sets up once), the launch parameters,
// and what the application sets up before its first start (the stage, the loader's file types,
// the service hub, the global bus). Where a class's own `reset()` keeps something for the next
// start (the soft restart's reset, as the game defines it), a process-scope entry drops that too,
// so that `resetAll()` still leaves nothing behind. `resetAll(Scope::Start)` is the soft
// restart's run; `resetAll()` runs every entry and leaves the process as a fresh one has it: the
// shared test fixture runs it after every test.
//
// Order: the resets run in the order the objects were first made, as they were built. An object
// made later may have built part of its just-created state into one made earlier (a timer on the
// main loop, its own address in the net controller, an installed reporter); resetting the earlier
// one afterwards would undo that, so the later one goes after it and builds that part again. The
// earlier reset may drop registrations the later object still holds a handle to: releasing an
// unknown handle is harmless everywhere (ids are never reused), so the later reset lets go of it
// safely. An object whose constructor makes another is tracked after it, since it is tracked only
// once its constructor has returned. An object first made during a run is already fresh: it joins
// the list for the next run.
//
// Each reset runs guarded: one that throws is reported and traced, and the rest still run.
class ProcessReset {
public:
    using Reset = std::function<void()>;

    struct Failure {
        std::string name;
        std::string message;
    };

    enum class Scope {
        Start,   // built again at every start: the soft restart resets it
        Process, // made once per process: only a new process has it fresh
    };

    // Puts `reset` on the list under `name` (the qualified class name). Returns true so that the
    // call can initialise a function-local static. A name already on the list is an Error.
    static bool track(std::string name, Reset reset, Scope scope = Scope::Start);

    // Runs, in order, the resets of one start (`Scope::Start`) or all of them (`Scope::Process`)
    // and returns the ones that threw (empty when none did). Starting a run from inside a reset is
    // an Error (reported as that reset's failure).
    static std::vector<Failure> resetAll(Scope scope = Scope::Process);

    // The names on the list, in the order their resets run.
    [[nodiscard]] static std::vector<std::string> tracked();
};

} // namespace platform
