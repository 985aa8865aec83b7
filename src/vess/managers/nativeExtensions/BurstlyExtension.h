#pragma once

#include <memory>
#include <string>

namespace platform {
class ExtensionContext;
}

namespace vess::managers::nativeExtensions {

// The ad extension: the native layer that draws the ad mediation's zones. The game only names a
// zone and a position; nothing comes back (the native side reports no result).
class BurstlyExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.tovrin.burstly";

    // Makes the extension's context; without one (a package that lacks it) every call does nothing.
    BurstlyExtension();
    ~BurstlyExtension();
    BurstlyExtension(const BurstlyExtension&) = delete;
    BurstlyExtension& operator=(const BurstlyExtension&) = delete;

    void start(const std::string& appID);
    void initZone(const std::string& name, const std::string& adType, const std::string& adID);
    void initZone(const std::string& name, const std::string& adType, const std::string& adID,
                  int placementFlags);
    void showZone(const std::string& name, int x, int y);
    void hideZone(const std::string& name);

private:
    std::shared_ptr<platform::ExtensionContext> context_;
};

} // namespace vess::managers::nativeExtensions
