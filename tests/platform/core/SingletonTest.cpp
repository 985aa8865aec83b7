/*
 * Checks when singletons are made, how they are tracked by ProcessReset, and what a reset does to
 * them under each policy. The sample classes write to one shared log as their resets run, so the
 * tests can compare the order and the number of calls. A reset either clears an object in place or
 * releases it, and then the next use makes a new one. The singletons live as long as the process
 * and are shared by the tests, so each test sets the state it needs and clears the log just before
 * the reset it observes.
 */
#include "platform/core/Singleton.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace singleton_test {

using platform::ProcessReset;

// What the resets below did, in order; each test clears it and looks only at its own names.
std::vector<std::string>& log() {
    // Made on the first call, so a reset can write here at any time without depending on the order
    // in which statics are initialised.
    static std::vector<std::string> l;
    return l;
}

// Filters the tracked names but keeps their order and any repeats, so one comparison proves both
// the order and that a name is listed once. Without the filter, other singletons tracked in the
// same process would upset the result.
std::vector<std::string> listedOf(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : ProcessReset::tracked()) {
        if (std::find(names.begin(), names.end(), n) != names.end()) {
            out.push_back(n);
        }
    }
    return out;
}

// Made only by the base: its constructor is private.
class Counter : public platform::Singleton<Counter> {
    friend Singleton;

public:
    int count = 0;
    void reset() {
        count = 0;
        log().push_back("Counter");
    }

private:
    Counter() = default;
};

// Made with the base's token; its constructor makes Counter, which so is tracked before it.
class Keeper : public platform::Singleton<Keeper, ProcessReset::Scope::Process> {
public:
    explicit Keeper(Token) { (void)Counter::instance(); }
    int kept = 0;
    int forgotten = 0;
    // The soft restart's reset keeps `kept`; only a new process starts without it.
    void reset() {
        forgotten = 0;
        log().push_back("Keeper");
    }
    // Tracked as an entry of its own, which runs after reset() when resetAll() gets no scope. A
    // Start reset runs neither of the two on this class.
    void forgetProcessState() {
        kept = 0;
        log().push_back("Keeper (process)");
    }
};

// NothingToReset lets a singleton do without a reset() function; in return it is not tracked.
class Stateless
    : public platform::Singleton<Stateless, ProcessReset::Scope::Start, platform::NothingToReset> {
    friend Singleton;
    Stateless() = default;
};

class Shown : public platform::Singleton<Shown, ProcessReset::Scope::Start, platform::Remade> {
public:
    explicit Shown(Token) {}
    // Static because it takes away the instance itself. release() hands over the owning pointer,
    // so the object can die at the end of the if; with none made the pointer is null and nothing
    // is logged.
    static void reset() {
        if (auto gone = release()) {
            log().push_back("Shown disposed");
        }
    }
    int value = 0;
};

// Without a reset of its own, the reset only drops it.
class Dropped : public platform::Singleton<Dropped, ProcessReset::Scope::Start, platform::RemadeShared> {
public:
    explicit Dropped(Token) {}
};

// The negative case for the concept: a type without a reset() must not count as Resettable.
struct WithoutReset {};
static_assert(platform::Resettable<Counter>);
static_assert(!platform::Resettable<WithoutReset>);

TEST(Singleton, IsMadeOnceAndTrackedOnceUnderItsQualifiedName) {
    Counter& first = Counter::instance();
    EXPECT_EQ(&first, &Counter::instance());
    EXPECT_EQ(listedOf({"singleton_test::Counter"}), std::vector<std::string>{"singleton_test::Counter"});

    // A value other than zero, so the 0 read after the reset can only come from reset(), which the
    // log shows ran once.
    first.count = 3;
    log().clear();
    EXPECT_TRUE(ProcessReset::resetAll(ProcessReset::Scope::Start).empty());
    EXPECT_EQ(Counter::instance().count, 0);
    EXPECT_EQ(std::count(log().begin(), log().end(), "Counter"), 1);
}

TEST(Singleton, AProcessScopeEntrySurvivesTheSoftRestartAndWhatTheConstructorMadeGoesFirst) {
    Keeper& keeper = Keeper::instance();
    // Listed in the order expected from tracking: Counter first, then Keeper, then Keeper's
    // process entry.
    const std::vector<std::string> names = {"singleton_test::Counter", "singleton_test::Keeper",
                                            "singleton_test::Keeper (process)"};
    EXPECT_EQ(listedOf(names), names);

    keeper.kept = 1;
    keeper.forgotten = 1;
    log().clear();
    // Counter has the Start scope and is reset; Keeper has the Process scope and is passed over,
    // so both of its fields stay 1.
    EXPECT_TRUE(ProcessReset::resetAll(ProcessReset::Scope::Start).empty());
    EXPECT_EQ(log(), std::vector<std::string>{"Counter"});
    EXPECT_EQ(keeper.kept, 1);
    EXPECT_EQ(keeper.forgotten, 1);

    log().clear();
    // Without a scope both kinds are reset, in the order they were tracked: reset() clears
    // `forgotten`, then the process entry clears `kept`.
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(log(), (std::vector<std::string>{"Counter", "Keeper", "Keeper (process)"}));
    EXPECT_EQ(keeper.kept, 0);
    EXPECT_EQ(keeper.forgotten, 0);
}

TEST(Singleton, NothingToResetStaysOffTheList) {
    (void)Stateless::instance();
    EXPECT_TRUE(listedOf({"singleton_test::Stateless"}).empty());
}

TEST(Singleton, ARemadeOneIsDisposedByTheResetAndMadeAgainOnNextUse) {
    Shown& before = Shown::instance();
    before.value = 7;
    EXPECT_TRUE(Shown::isInstantiated());
    EXPECT_EQ(listedOf({"singleton_test::Shown"}), std::vector<std::string>{"singleton_test::Shown"});
    // A weak pointer, because a shared one would keep the object alive and it could never be seen
    // to expire.
    const std::weak_ptr<Shown> old = Shown::instancePtr();

    log().clear();
    EXPECT_TRUE(ProcessReset::resetAll(ProcessReset::Scope::Start).empty());
    EXPECT_EQ(std::count(log().begin(), log().end(), "Shown disposed"), 1);
    EXPECT_FALSE(Shown::isInstantiated());
    EXPECT_TRUE(old.expired());
    // This call makes a new object, so the 7 is gone. `before` refers to the destroyed one and
    // must not be used from here on.
    EXPECT_EQ(Shown::instance().value, 0);

    // A run with none made disposes of nothing.
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    // The reset just above disposed of the object made by the value check, so the run after this
    // starts with none.
    log().clear();
    EXPECT_TRUE(ProcessReset::resetAll().empty());
    EXPECT_EQ(std::count(log().begin(), log().end(), "Shown disposed"), 0);
}

TEST(Singleton, ARemadeSharedOneIsHandedOutAsItsPointerAndDroppedByTheReset) {
    // Bound by reference to the singleton's own pointer. A copy would be a second owner, and the
    // object would outlive the reset.
    const std::shared_ptr<Dropped>& held = Dropped::instance();
    const std::weak_ptr<Dropped> old = held;
    EXPECT_EQ(held, Dropped::instancePtr());
    EXPECT_TRUE(ProcessReset::resetAll(ProcessReset::Scope::Start).empty());
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(Dropped::isInstantiated());
}

TEST(Singleton, TheNameIsReadFromBothCompilersSignatures) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // The name ends at the semicolon where GCC adds further aliases, and at the closing bracket
    // otherwise.
    const Case cases[] = {
        {"std::string platform::detail::qualifiedName() [with T = a::b::C; std::string = "
         "std::__cxx11::basic_string<char>]",
         "a::b::C"},                                                                // GCC
        {"std::string platform::detail::qualifiedName() [T = a::b::C]", "a::b::C"}, // Clang
        {"std::string platform::detail::qualifiedName() [with T = Top]", "Top"},    // global namespace
        {"no marker", "no marker"}, // unknown form: kept whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::detail::singletonTypeName(c.signature), c.name) << c.signature;
    }
}

} // namespace singleton_test
