#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Checks for text from outside (server records, catalogue entries, asset ids) that is about to become
// part of a file path or asset address. Both checks work on the text alone, never on the file system,
// so they answer the same on every platform: a name that would escape its root folder on Windows is
// refused on Linux too.
class PathCheck {
public:
    // One path segment: not empty, not "." or "..", no "/" or "\", no ":" (drive letters, URL
    // schemes, alternate streams), no control characters.
    [[nodiscard]] static bool isSafeName(std::string_view name) noexcept;

    // A path relative to a root folder, segments separated by "/": not empty, not absolute (no
    // leading "/"), no ".." segment, no "\", no ":", no control characters. Empty segments ("a//b",
    // a trailing "/") and "." segments are allowed; `normalizeRelativePath` drops them.
    [[nodiscard]] static bool isSafeRelativePath(std::string_view path) noexcept;

    // The path with empty and "." segments removed ("a//./b/" gives "a/b"), or nothing when the path
    // is not safe or has no segment left.
    [[nodiscard]] static std::optional<std::string> normalizeRelativePath(std::string_view path);
};

} // namespace platform
