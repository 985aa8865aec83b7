/*
 * Filters messages by level, formats the ones that pass and hands them to the writer, which is
 * described as an injection point.
 */
#include "korvex/logging/FormattedLogger.h"

#include "korvex/injection/ClassDescriptor.h"

namespace korvex::logging {

void FormattedLogger::write(std::uint32_t level, const std::string& source, std::string_view format,
                            const std::vector<SprintfArg>& args) {
    // Smaller numbers are more severe: with logLevel 2, errors (1) and warnings (2) pass while
    // info (3) stops here. Without a writer the message is dropped.
    if (logLevel < level || !logWriter) {
        return;
    }
    std::string message = korvex::sprintf(format, args);
    switch (level) {
    case LOGLEVEL_ERROR:
        logWriter->error(source, message);
        break;
    case LOGLEVEL_WARN:
        logWriter->warn(source, message);
        break;
    case LOGLEVEL_INFO:
        logWriter->info(source, message);
        break;
    default:
        logWriter->verbose(source, message);
        break;
    }
}

const injection::TypeDescription& FormattedLogger::describeStatic() {
    return injection::describe<FormattedLogger>("korvex.logging::FormattedLogger", [](auto& d) {
        d.inject("logWriter", &FormattedLogger::logWriter);
    });
}

} // namespace korvex::logging
