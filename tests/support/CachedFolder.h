#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace testsupport {

// The file a finished cached folder holds besides what was made in it.
inline constexpr const char* CACHED_FOLDER_MARK = ".complete";

// A folder that `make` fills the same way for the same build of `maker` (a program's file) and the
// same UTC day (`make` is given it, in days since the epoch), made once and shared by every test
// process of the build: under the build folder's test-content/NAME, beside the test program. It is
// written beside and renamed into place, so that a test running alongside sees all of it or none,
// and the folders of earlier builds and days are removed. Empty when `make` failed or threw.
inline std::filesystem::path
cachedFolder(const std::string& name, const std::filesystem::path& maker,
             const std::function<bool(const std::filesystem::path&, std::int64_t)>& make) {
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(maker, ec).time_since_epoch().count();
    const auto size = std::filesystem::file_size(maker, ec);
    if (ec) {
        return {};
    }
    using namespace std::chrono;
    const std::int64_t day = duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    const auto cache = exe.parent_path().parent_path() / "test-content" / name;
    const auto made = cache / (std::to_string(static_cast<unsigned long long>(stamp)) + "-" +
                               std::to_string(size) + "-" + std::to_string(day));
    const auto done = made / CACHED_FOLDER_MARK;
    if (std::filesystem::exists(done)) {
        return made;
    }
    // The tests that start together wait for one of them to make the folder instead of each making
    // their own: the lock goes with its descriptor, also when a test dies.
    std::filesystem::create_directories(cache, ec);
    const int lock = open((cache / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) {
        flock(lock, LOCK_EX);
    }
    struct Unlock {
        int fd;
        ~Unlock() {
            if (fd >= 0) {
                close(fd);
            }
        }
    } unlock{lock};
    if (std::filesystem::exists(done)) {
        return made;
    }
    const auto making = cache / ("making-" + std::to_string(getpid()));
    std::filesystem::remove_all(making, ec);
    std::filesystem::create_directories(making, ec);
    bool filled = false;
    try {
        filled = !ec && make(making, day);
    } catch (const std::exception&) {
        // A maker that throws has failed like one that answers false: the caller falls back.
    }
    if (filled) {
        { std::ofstream(making / CACHED_FOLDER_MARK) << "\n"; }
        std::filesystem::rename(making, made, ec); // fails when another test got there first
    }
    std::filesystem::remove_all(making, ec);
    if (!std::filesystem::exists(done)) {
        return {};
    }
    for (const auto& entry : std::filesystem::directory_iterator(cache, ec)) {
        const auto file = entry.path().filename().string();
        if (entry.path() != made && file != ".lock" && file.rfind("making-", 0) != 0) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
    return made;
}

// A cached folder's files copied into `into`, which the test then owns and may change.
inline void copyCachedFolder(const std::filesystem::path& cached, const std::filesystem::path& into) {
    for (const auto& entry : std::filesystem::directory_iterator(cached)) {
        if (entry.path().filename() != CACHED_FOLDER_MARK) {
            std::filesystem::copy(entry.path(), into / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
}

// A day of `cachedFolder` (days since the epoch) as the generator's --today takes it, YYYY-MM-DD.
inline std::string utcDayText(std::int64_t day) {
    const auto midday = static_cast<std::time_t>(day * 86400 + 43200);
    std::tm utc{};
    gmtime_r(&midday, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

} // namespace testsupport
