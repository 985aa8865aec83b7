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

// Checks the console's text conversions of a real and an unsigned integer.
class MiscCheats : public Cheats {
public:
    MiscCheats();
    [[nodiscard]] static std::string testNumberArguments(const viz::VIZCommandArgs& args);
};

// The asset loader's cache hits.
class AssetsCheats : public Cheats {
public:
    AssetsCheats();
};

} // namespace vess::managers::cheats
