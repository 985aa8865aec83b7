/*
 * Judges names and relative paths by their characters and segments. Both checks share
 * hasForbiddenChar(), and normalizeRelativePath() rebuilds a path only after isSafeRelativePath()
 * has accepted it.
 */
#include "platform/core/PathCheck.h"

namespace platform {

namespace {

// Characters no segment may hold: separators of any platform, the drive/scheme colon, and control
// characters (a NUL would cut the path short in C APIs).
bool hasForbiddenChar(std::string_view text) noexcept {
    // "/" is not refused here: isSafeName() tests for it itself, and paths are split at it.
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || u < 0x20 || u == 0x7f) {
            return true;
        }
    }
    return false;
}

template <class Fn> void forEachSegment(std::string_view path, Fn&& fn) {
    std::size_t start = 0;
    // Equality still counts, so "a/" yields "a" and then an empty segment.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        fn(path.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

bool PathCheck::isSafeName(std::string_view name) noexcept {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return name.find('/') == std::string_view::npos && !hasForbiddenChar(name);
}

bool PathCheck::isSafeRelativePath(std::string_view path) noexcept {
    if (path.empty() || path.front() == '/' || hasForbiddenChar(path)) {
        return false;
    }
    bool ok = true;
    bool anySegment = false;
    forEachSegment(path, [&](std::string_view segment) {
        // Only a segment that is exactly ".." is refused; "a..b" passes.
        if (segment == "..") {
            ok = false;
        } else if (!segment.empty() && segment != ".") {
            anySegment = true;
        }
    });
    // A path such as "./" names nothing and is refused.
    return ok && anySegment;
}

std::optional<std::string> PathCheck::normalizeRelativePath(std::string_view path) {
    if (!isSafeRelativePath(path)) {
        return std::nullopt;
    }
    std::string out;
    forEachSegment(path, [&](std::string_view segment) {
        if (segment.empty() || segment == ".") {
            return;
        }
        if (!out.empty()) {
            out += '/';
        }
        out += segment;
    });
    return out;
}

} // namespace platform
