#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvex/SprintfArg.h"
#include "korvex/injection/Injectable.h"
#include "korvex/logging/ILogWriter.h"
#include "korvex/sprintf.h"

namespace korvex::logging {

// The library's levelled logger: formats a printf-style message with the library's formatter when
// its level is enabled and hands it to the injected writer. The level test comes first, so a
// disabled level builds no text.
class FormattedLogger : public injection::Injectable {
public:
    static constexpr std::uint32_t LOGLEVEL_OFF = 0;
    static constexpr std::uint32_t LOGLEVEL_ERROR = 1;
    static constexpr std::uint32_t LOGLEVEL_WARN = 2;
    static constexpr std::uint32_t LOGLEVEL_INFO = 3;
    static constexpr std::uint32_t LOGLEVEL_VERBOSE = 4;

    std::shared_ptr<ILogWriter> logWriter; // [Inject]
    std::uint32_t logLevel = LOGLEVEL_VERBOSE;

    template <class... A> void error(const std::string& source, std::string_view format, const A&... args) {
        write(LOGLEVEL_ERROR, source, format, {SprintfArg(args)...});
    }
    template <class... A> void warn(const std::string& source, std::string_view format, const A&... args) {
        write(LOGLEVEL_WARN, source, format, {SprintfArg(args)...});
    }
    template <class... A> void info(const std::string& source, std::string_view format, const A&... args) {
        write(LOGLEVEL_INFO, source, format, {SprintfArg(args)...});
    }
    template <class... A> void verbose(const std::string& source, std::string_view format, const A&... args) {
        write(LOGLEVEL_VERBOSE, source, format, {SprintfArg(args)...});
    }

    void write(std::uint32_t level, const std::string& source, std::string_view format,
               const std::vector<SprintfArg>& args);

    [[nodiscard]] static const injection::TypeDescription& describeStatic();
    [[nodiscard]] const injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace korvex::logging
