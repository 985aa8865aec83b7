#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace r51core::debug {

// One command of the keyboard console. The callback gets the line's words after the command's
// name, as typed (two spaces in a row give an empty word).
struct ConsoleCommand {
    using Callback = std::function<void(const std::vector<std::string>& args)>;

    std::string name;
    Callback callback;
    std::optional<std::string> docs;
};

} // namespace r51core::debug
