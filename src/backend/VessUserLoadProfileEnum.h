#pragma once

#include <memory>

#include "r51core/managers/UserLoadProfileEnum.h"

namespace backend {

// The game's load profiles: "init" for a new player, "advanced" for everybody else.
class VessUserLoadProfileEnum : public r51core::managers::UserLoadProfileEnum {
public:
    static constexpr const char* INIT = "init";
    static constexpr const char* ADVANCED = "advanced";

    // Appends both profiles to the registry, again at every start (look-ups take the first match).
    static void pushProfiles();

    [[nodiscard]] bool isInitialProfile() const override { return name_ == INIT; }
    [[nodiscard]] bool isFinalProfile() const override { return name_ == ADVANCED; }

private:
    explicit VessUserLoadProfileEnum(std::string name)
        : UserLoadProfileEnum(std::move(name), {INIT, ADVANCED}) {}
};

} // namespace backend
