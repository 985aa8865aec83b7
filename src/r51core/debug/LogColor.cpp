/*
 * Finds an entry type's colour by exact, case-sensitive comparison, so "WARNING" gives the WARN
 * colour while "warning" falls through to the default.
 */
#include "r51core/debug/LogColor.h"

namespace r51core::debug {

std::string LogColor::getColor(const std::string& type) {
    if (type == "DEBUG") {
        return DEBUG;
    }
    if (type == "INFO") {
        return INFO;
    }
    if (type == "WARNING") {
        return WARN;
    }
    if (type == "ERROR") {
        return ERROR;
    }
    if (type == "MESSAGE") {
        return MESSAGE;
    }
    if (type == "CMD") {
        return CMD;
    }
    return "#DDDDDD";
}

} // namespace r51core::debug
