/*
 * Writes framework log calls to the platform's debug output and finds the bare class names used in
 * log texts.
 */
#include "r51core/R51Logger.h"

#include <typeindex>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/R51LogLevel.h"

namespace r51core {

void R51Logger::log(int level, const std::string& reporter, const std::string& message,
                    const std::optional<std::string>& method) {
    // 3 and above map to Error, 2 to Warning and 0 to Info; what remains, 1 and negative numbers
    // included, is Verbose. The line itself keeps the original number.
    const platform::TraceLevel traceLevel =
        level >= R51LogLevel::LOG_LEVEL_ERROR     ? platform::TraceLevel::Error
        : level == R51LogLevel::LOG_LEVEL_WARNING ? platform::TraceLevel::Warning
        : level == R51LogLevel::LOG_LEVEL_PRINT   ? platform::TraceLevel::Info
                                                  : platform::TraceLevel::Verbose;
    platform::DebugOutput::write(traceLevel, std::to_string(level) + " " + reporter + " " + message + " " +
                                                 method.value_or("null"));
}

// Cuts after the last "::", so "a::b::C" gives "C"; a name without "::" is returned whole.
std::string R51Logger::bareName(const std::type_info& type) {
    std::string qualified = platform::ClassRegistry::instance().qualifiedNameOf(std::type_index(type));
    auto pos = qualified.rfind("::");
    return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
}

} // namespace r51core
