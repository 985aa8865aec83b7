#pragma once

#include <functional>
#include <string>

namespace tracker::util {

// Where the tracker's sender reports what it sends and what failed: the debug trace by default.
class LogProxy {
public:
    using LogFunction = std::function<void(const std::string&)>;

    static void log(const std::string& text);
    // Replaces the log function; an empty one silences the log.
    static void setLogFunction(LogFunction function);
    static void traceFunc(const std::string& text);

private:
    static LogFunction& function();
};

} // namespace tracker::util
