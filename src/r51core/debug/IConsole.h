#pragma once

#include <string>
#include <vector>

namespace r51core::debug {

// Where `Game::Trace` sends its argument lists once a console is registered.
class IConsole {
public:
    virtual ~IConsole() = default;
    virtual void Trace(const std::vector<std::string>& args) = 0;
};

} // namespace r51core::debug
