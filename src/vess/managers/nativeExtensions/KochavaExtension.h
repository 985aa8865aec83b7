#pragma once

#include <memory>
#include <string>

namespace platform {
class ExtensionContext;
}

namespace vess::managers::nativeExtensions {

// The attribution vendor's extension: a support test and the start with the two app ids (the
// extension takes the first on iOS, the second on Android).
class KochavaExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.tovrin.kochava";

    // Throws where the extension cannot be reached: off iOS and Android (desktop builds), or a
    // package without it.
    KochavaExtension();
    ~KochavaExtension();
    KochavaExtension(const KochavaExtension&) = delete;
    KochavaExtension& operator=(const KochavaExtension&) = delete;

    [[nodiscard]] bool isSupported();
    void startAttribution(const std::string& iosAppID, const std::string& androidAppID);

private:
    std::shared_ptr<platform::ExtensionContext> context_;
};

} // namespace vess::managers::nativeExtensions
