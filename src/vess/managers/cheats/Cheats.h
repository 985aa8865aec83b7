#pragma once

#include <optional>
#include <string>

#include "vess/viz/VIZCommand.h"

namespace vess::managers::cheats {

// The base of the cheat sets: developer shortcuts a set would offer under its prefix. The game
// constructs no set, and registration adds nothing to the console.
class Cheats {
public:
    static constexpr const char* SEPARATOR = ".";

    virtual ~Cheats() = default;
    // The set's unqualified class name without "Cheats", in lower case; none when nothing is left.
    [[nodiscard]] const std::optional<std::string>& commandPrefix() const { return commandPrefix_; }

protected:
    explicit Cheats(const std::string& unqualifiedClassName);
    void registerCheat(const std::string& command, viz::VIZCommandCallback callback,
                       std::optional<std::string> helpText = std::nullopt, viz::VIZCommandParams params = {});

private:
    std::optional<std::string> commandPrefix_;
};

} // namespace vess::managers::cheats
