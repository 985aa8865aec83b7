#pragma once

#include <string>
#include <vector>

namespace gameserver {

// One server operation as the meta data describes it to the client.
struct ServiceMeta {
    std::string serviceName;
    bool serviceOncePerSession = false;
    bool hashData = false;
    bool isCritical = false;
    bool alwaysProcess = false;
    bool showBlocker = false;
};

// The 76 operations the client may call, in a fixed order.
[[nodiscard]] const std::vector<ServiceMeta>& serviceTable();
[[nodiscard]] const ServiceMeta* findService(const std::string& command);

} // namespace gameserver
