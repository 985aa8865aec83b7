#include "r51core/backend/BuildSettings.h"

#include "vess/BuildSecrets.h"

namespace r51core::backend {

std::string BuildSettings::signingConstant() {
    return std::string(vess::build_secrets::SIGNING_KEY);
}

std::string BuildSettings::credentialsUser() {
    return std::string(vess::build_secrets::CREDENTIALS_USER);
}

} // namespace r51core::backend
