/*
 * Reads the process's resident memory from Linux procfs and keeps one process-wide clipboard slot,
 * which hands calls on to installed functions when there are some.
 */
#include "platform/core/SystemServices.h"

#include <fstream>
#include <unistd.h>

namespace platform {

namespace {
struct Clipboard {
    std::string text;
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
};
Clipboard& clipboard() {
    static Clipboard c;
    return c;
}
} // namespace

std::uint64_t SystemServices::totalMemory() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    std::uint64_t resident = 0;
    // The second field counts resident pages, so 1000 pages of 4096 bytes give 4096000.
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    long pageSize = ::sysconf(_SC_PAGESIZE);
    return resident * static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
}

void SystemServices::setClipboardText(const std::string& text) {
    Clipboard& c = clipboard();
    // Kept even when a setter is installed, so clipboardText() still has an answer if there is no
    // getter.
    c.text = text;
    if (c.set) {
        c.set(text);
    }
}

std::string SystemServices::clipboardText() {
    Clipboard& c = clipboard();
    return c.get ? c.get() : c.text;
}

void SystemServices::setClipboardBackend(std::function<void(const std::string&)> set,
                                         std::function<std::string()> get) {
    Clipboard& c = clipboard();
    c.set = std::move(set);
    c.get = std::move(get);
}

} // namespace platform
