#pragma once

#include <functional>
#include <string_view>

namespace platform::amf {

// Where the records note what they ignored. The data manager points the sink at the formatted
// logger's most verbose level; until then lines go to the runtime's trace output.
class RecordLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Replaces the sink and returns the previous one (an empty sink restores the trace output).
    static Sink setSink(Sink sink);
    static void verbose(std::string_view line);
    // Refused input (a path name that would leave its folder): always written.
    static void warning(std::string_view line);
    // "<record>: unknown field <name> ignored", once per record type and name for the life of the
    // process: static data repeats the same columns on every row.
    static void unknownField(std::string_view recordName, std::string_view fieldName);
    // Forgets which unknown fields were already noted (tests).
    static void resetNoted();
};

} // namespace platform::amf
