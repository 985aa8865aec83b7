#pragma once

namespace r51core::backend::managers {

// The labels of the loading steps and contexts that callers pass to the tracker.
struct TrackerVars {
    static constexpr const char* LOCATION_CRITICAL_ASSETS = "CRITICAL_ASSETS";
    static constexpr const char* LOCATION_XML_DATA = "XML_DATA";
    static constexpr const char* LOCATION_USER_P0_DATA = "USER_P0_DATA";
    static constexpr const char* LOCATION_USER_P1_DATA = "USER_P1_DATA";
    static constexpr const char* LOCATION_USER_P2_DATA = "USER_P2_DATA";
    static constexpr const char* LOCATION_STATIC_DATA = "STATIC_DATA";
    static constexpr const char* LOCATION_PVE_STATIC_DATA = "PVE_STATIC_DATA";
    static constexpr const char* NUF_STARTED = "nufStarted";
    static constexpr const char* CONTEXT_BLOCK_CATALOG = "catalog";
};

} // namespace r51core::backend::managers
