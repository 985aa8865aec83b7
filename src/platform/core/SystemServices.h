#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Small services of the runtime that the game reads: the memory in use and the system clipboard.
// The desktop runtime installs the clipboard of its window system; headless runs keep the text in
// memory.
class SystemServices {
public:
    // Bytes of memory the process uses now (its resident set), 0 when unknown.
    [[nodiscard]] static std::uint64_t totalMemory();

    static void setClipboardText(const std::string& text);
    [[nodiscard]] static std::string clipboardText();
    // The window system's clipboard: a setter and a getter (empty functions: keep it in memory).
    static void setClipboardBackend(std::function<void(const std::string&)> set,
                                    std::function<std::string()> get);
};

} // namespace platform
