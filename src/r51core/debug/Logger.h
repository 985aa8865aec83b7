#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "r51core/debug/ILogAppender.h"
#include "r51core/debug/LogEntry.h"
#include "r51core/debug/LogReporter.h"

namespace r51core::debug {

// The framework's logger with appenders. Until `startup` (the console's init, which the game never
// calls) it collects its entries; at the start they are replayed in order to the appenders, before
// any later entry. `disable` ends it for good.
//
// Because the game collects for the life of the process, the pending list is bounded: beyond
// MAX_PENDING_ENTRIES the oldest entries are dropped, and the ones kept replay in order.
//
// The class-wide operations log for any reporter; a Logger object is a per-class front that logs
// with its owner as reporter while it is enabled.
class Logger {
public:
    static constexpr std::size_t MAX_PENDING_ENTRIES = 1000;

    // --- class-wide
    static void print(const LogReporter& reporter, const std::string& message);
    static void info(const LogReporter& reporter, const std::string& method, const std::string& message);
    static void debug(const LogReporter& reporter, const std::string& method, const std::string& message);
    static void warn(const LogReporter& reporter, const std::string& method, const std::string& message);
    static void error(const LogReporter& reporter, const std::string& method, const std::string& message);
    static void printCustom(const LogReporter& reporter, const std::string& method,
                            const std::string& message, const std::string& type);
    static void printHeader(const LogReporter& reporter, const std::string& message);
    static void printFooter(const LogReporter& reporter, const std::string& message);

    static void registerListener(std::shared_ptr<ILogAppender> listener);
    // Registers the trace appender, starts, replays the pending entries and drops them. Runs once:
    // a second call, or a call after `disable`, does nothing.
    static void startup();
    static void disable();
    // The current call stack as text, or "[no callstack available]".
    [[nodiscard]] static std::string getCallStack();

    [[nodiscard]] static bool started() { return state().started; }
    [[nodiscard]] static bool disabled() { return state().disabled; }
    [[nodiscard]] static const std::deque<LogEntry>& pendingEntries() { return state().pendingEntries; }

    // Back to the state at the start of the process.
    static void reset();

    // --- per-class front
    explicit Logger(LogReporter owner, bool defaultEnabled = true)
        : owner_(std::move(owner)), enabled(defaultEnabled) {}
    void info(const std::string& method, const std::string& message) const;
    void warn(const std::string& method, const std::string& message) const;
    void error(const std::string& method, const std::string& message) const;
    void print(const std::string& message) const;
    [[nodiscard]] const LogReporter& owner() const { return owner_; }

private:
    struct State {
        bool started = false;
        bool disabled = false;
        std::vector<std::shared_ptr<ILogAppender>> listeners;
        std::deque<LogEntry> pendingEntries;
    };
    static State& state();
    static void make(const LogReporter& reporter, const std::string& method, const std::string& message,
                     const std::string& type, bool typed);
    static void process(LogEntry entry);

    LogReporter owner_;

public:
    bool enabled;
};

} // namespace r51core::debug
