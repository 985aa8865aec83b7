/*
 * Maps a popup error code to the fixed text used for tracking. A code without a case of its own
 * ends in the default branch and yields an empty optional, so a new constant stays nameless until
 * it gets a case.
 */
#include "r51core/backend/ErrorCodes.h"

namespace r51core::backend {

std::optional<std::string> ErrorCodes::errorCodeString(std::int32_t code) {
    switch (code) {
    case ASSET_LOADING_FAILED:
        return "asset_loading_failed";
    case BACKEND_SERVICE_FAILED:
        return "backend_service_failed";
    case COULDNOT_CONNECT_TO_SERVER:
        return "couldnot_connect_to_server";
    case MULTIPLE_SESSIONS:
        return "multiple_sessions";
    case NEW_RELEASE:
        return "new_release";
    case ASSET_SECURITY_ERROR:
        return "asset_security_error";
    case NEW_UPDATE:
        // Named like the others: the constant's name in lower case.
        return "new_update";
    case INVALID_DATA:
        return "invalid_data";
    default:
        return std::nullopt;
    }
}

} // namespace r51core::backend
