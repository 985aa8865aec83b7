#include "r51core/debug/Logger.h"

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "r51core/debug/TraceAppender.h"

namespace r51core::debug {

Logger::State& Logger::state() {
    static State s;
    // Collecting, started or disabled for the life of the process: a soft restart keeps it.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::debug::Logger", [] { Logger::reset(); }, platform::ProcessReset::Scope::Process);
    return s;
}

void Logger::make(const LogReporter& reporter, const std::string& method, const std::string& message,
                  const std::string& type, bool typed) {
    if (state().disabled) {
        return;
    }
    LogEntry entry(reporter);
    entry.type = type;
    if (typed) {
        entry.method = method;
        entry.message = method + " - " + message;
    } else {
        entry.message = message;
    }
    process(std::move(entry));
}

void Logger::process(LogEntry entry) {
    State& s = state();
    if (!s.started) {
        s.pendingEntries.push_back(std::move(entry));
        while (s.pendingEntries.size() > MAX_PENDING_ENTRIES) {
            s.pendingEntries.pop_front();
        }
        return;
    }
    // An appender that registers another while being called must not invalidate the walk.
    const auto listeners = s.listeners;
    for (const auto& l : listeners) {
        l->addLogMessage(entry.type, entry.reporter.loggerName(), entry.message);
    }
}

void Logger::print(const LogReporter& reporter, const std::string& message) {
    make(reporter, "", message, LogEntry::MESSAGE, false);
}
void Logger::info(const LogReporter& reporter, const std::string& method, const std::string& message) {
    make(reporter, method, message, LogEntry::INFO, true);
}
void Logger::debug(const LogReporter& reporter, const std::string& method, const std::string& message) {
    make(reporter, method, message, LogEntry::DEBUG, true);
}
void Logger::warn(const LogReporter& reporter, const std::string& method, const std::string& message) {
    make(reporter, method, message, LogEntry::WARNING, true);
}
void Logger::error(const LogReporter& reporter, const std::string& method, const std::string& message) {
    make(reporter, method, message, LogEntry::ERROR, true);
}
void Logger::printCustom(const LogReporter& reporter, const std::string& method, const std::string& message,
                         const std::string& type) {
    make(reporter, method, message, type, true);
}
void Logger::printHeader(const LogReporter& reporter, const std::string& message) {
    print(reporter, message);
}
void Logger::printFooter(const LogReporter& reporter, const std::string& message) {
    print(reporter, message);
}

void Logger::registerListener(std::shared_ptr<ILogAppender> listener) {
    if (listener && !state().disabled) {
        state().listeners.push_back(std::move(listener));
    }
}

void Logger::startup() {
    State& s = state();
    if (s.started || s.disabled) {
        return;
    }
    registerListener(std::make_shared<TraceAppender>());
    s.started = true;
    std::deque<LogEntry> pending;
    pending.swap(s.pendingEntries);
    for (auto& entry : pending) {
        process(std::move(entry));
    }
}

void Logger::disable() {
    State& s = state();
    s.pendingEntries.clear();
    s.listeners.clear();
    s.started = false;
    s.disabled = true;
}

std::string Logger::getCallStack() {
    try {
        std::string stack = platform::currentStackText(2);
        if (!stack.empty()) {
            return stack;
        }
    } catch (...) {
    }
    return "[no callstack available]";
}

void Logger::reset() {
    state() = State{};
}

void Logger::info(const std::string& method, const std::string& message) const {
    if (enabled) {
        info(owner_, method, message);
    }
}
void Logger::warn(const std::string& method, const std::string& message) const {
    if (enabled) {
        warn(owner_, method, message);
    }
}
void Logger::error(const std::string& method, const std::string& message) const {
    if (enabled) {
        error(owner_, method, message);
    }
}
void Logger::print(const std::string& message) const {
    if (enabled) {
        print(owner_, message);
    }
}

} // namespace r51core::debug
