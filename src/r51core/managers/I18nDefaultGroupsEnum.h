/*
 * Names text groups; I18nManager::getGenericText reads the one called "generic".
 */
#pragma once

namespace r51core::managers {

struct I18nDefaultGroupsEnum {
    static constexpr const char* GENERIC = "generic";
    static constexpr const char* VIRAL_TYPE = "viral_type";
};

} // namespace r51core::managers
