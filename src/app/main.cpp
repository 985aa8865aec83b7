// The desktop program: the device's launcher options, the window and the main loop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/PlaceholderStage.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/NativeApplication.h"
#include "platform/net/HttpClient.h"

namespace {

// What the program calls itself: in the usage text and the window's title.
constexpr const char* PROGRAM = "vess";

std::string programPath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::puts(platform::desktop::DesktopOptions::usage(PROGRAM).c_str());
        return 0;
    }
    std::string error;
    auto options = platform::desktop::DesktopOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s\n", PROGRAM, error.c_str(),
                     platform::desktop::DesktopOptions::usage(PROGRAM).c_str());
        return 2;
    }
    options->title = PROGRAM;
    if (options->appDir.empty()) {
        options->appDir = platform::desktop::DesktopOptions::defaultAppDir(programPath(argv[0]));
    }
    try {
        platform::desktop::DesktopRuntime runtime(*options);
        vessapp::PlaceholderStage placeholder(runtime.stage());
        std::error_code ec;
        platform::NativeApplication::instance().invoke(args, std::filesystem::current_path(ec).string());
        const int code = runtime.run();
        // The exit flushed the last tracking lines; they get up to a second to go out.
        platform::net::HttpClient::instance().settle(1000);
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, e.what());
        return 1;
    }
}
