#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/net/HttpHandle.h"

namespace vess::managers::nativeExtensions {

// Announces the installed app to the attribution vendor, at most once a process: through the
// vendor's extension, or by one start-up request over HTTP. It sends the device's advertising or
// Android id, so the start-up calls it only once the consents of a configuration from the server
// are settled.
class KochavaManager : public platform::Singleton<KochavaManager, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Settings of the build (deployment values in docs/native-services.md). An empty id is a
    // misconfiguration: the platform's announcement is skipped, traced.
    static inline std::string IOS_APP_ID = "kovessios7f3a9c2e5b8d1f4a6c9e2b5d8";
    static inline std::string ANDROID_APP_ID = "kovessandroid4e7b1c8d2f5a9e3b6c0d7f1a4e8b2c5";
    // The start-up endpoint's host: https, or http on the loopback (the local server).
    static inline std::string STARTUP_HOST = "https://control.kochava.example";
    static constexpr const char* STARTUP_PATH = "v1/cpi/startup";

    // True: the vendor's extension; false: the HTTP start-up request.
    void initialise(bool useExtension);
    [[nodiscard]] bool isRegistered() const { return registered_; }

    // The start-up request's address for the running device, or empty when it sends none.
    [[nodiscard]] std::string startupUrl() const;
    // "<generic os type>-<Android|iOS>-<os version>"; Android keeps no version: "unknown".
    [[nodiscard]] static std::string deviceVersion();
    [[nodiscard]] static bool isAllowedHost(const std::string& host);

    void reset();

    KochavaManager(const KochavaManager&) = delete;
    KochavaManager& operator=(const KochavaManager&) = delete;

private:
    KochavaManager() = default;

    void extensionPath();
    void httpPath();

    bool registered_ = false;
    platform::net::HttpHandle request_;
};

} // namespace vess::managers::nativeExtensions
