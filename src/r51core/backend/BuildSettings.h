#pragma once

#include <string>

namespace r51core::backend {

// The values agreed with the game server that are build settings, not launch parameters (which
// would put them into the configuration reply and its dumps). Never log them.
class BuildSettings {
public:
    // Appended to every signed text before its digest.
    [[nodiscard]] static std::string signingConstant();
    // The `userid` of the Credentials request header.
    [[nodiscard]] static std::string credentialsUser();
};

} // namespace r51core::backend
