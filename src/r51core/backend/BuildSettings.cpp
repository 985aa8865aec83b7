/*
 * Copies two constants from the build secrets header into new strings, which keeps that header out
 * of BuildSettings.h.
 */
#include "r51core/backend/BuildSettings.h"

#include "r51core/backend/BuildSecrets.h"

namespace r51core::backend {

std::string BuildSettings::signingConstant() {
    return std::string(build_secrets::SIGNING_KEY);
}

std::string BuildSettings::credentialsUser() {
    return std::string(build_secrets::CREDENTIALS_USER);
}

} // namespace r51core::backend
