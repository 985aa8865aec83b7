#pragma once

namespace r51core {

// Levels of the framework log. Nothing is filtered by level; the number goes into the line.
class R51LogLevel {
public:
    static constexpr int LOG_LEVEL_PRINT = 0;
    static constexpr int LOG_LEVEL_DEBUG = 1;
    static constexpr int LOG_LEVEL_WARNING = 2;
    static constexpr int LOG_LEVEL_ERROR = 3;
};

} // namespace r51core
