/*
 * Builds errors that record the call stack as text while they are constructed, using the C
 * library's backtrace functions.
 */
#include "platform/core/Error.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace platform {

Error::Error(const std::string& message, int errorID, std::string name)
    : std::runtime_error(message), errorID_(errorID), name_(std::move(name)), stack_(currentStackText(2)) {}

std::string currentStackText(int skipFrames) {
    void* frames[48];
    int n = ::backtrace(frames, 48);
    // backtrace_symbols returns one malloc'd block holding both pointers and strings, so a single
    // free releases everything; if it returns null, frames print as "?".
    std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, n), &std::free);
    std::string out;
    for (int i = skipFrames; i < n; ++i) {
        out += "\tat ";
        out += symbols ? symbols.get()[i] : "?";
        out += '\n';
    }
    return out;
}

} // namespace platform
