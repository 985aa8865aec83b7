#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "extensions/INativeExtensionContext.h"
#include "korvex/KorvexHub.h"
#include "korvex/injection/Injectable.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/extensions/ExtensionContext.h"

namespace extensions {

// The base of every wrapper of the maker's native extensions: creates the platform's context for
// its extension id, owns a child hub from which it injects the platform implementation (desktop,
// iOS or Android) on first use, sends native calls with checks and a verbose line, and relays the
// native side's status events (log codes to the logger, the rest dispatched again from itself).
class OrvaneExtensionContext : public INativeExtensionContext, public korvex::injection::Injectable {
public:
    static constexpr const char* EXT_LOG_ERROR = "EXT_LOG_ERROR";
    static constexpr const char* EXT_LOG_WARN = "EXT_LOG_WARN";
    static constexpr const char* EXT_LOG_INFO = "EXT_LOG_INFO";
    static constexpr const char* EXT_LOG_VERBOSE = "EXT_LOG_VERBOSE";

    using Factory = std::function<std::shared_ptr<korvex::injection::Injectable>()>;

    OrvaneExtensionContext(std::string extensionID, Factory defaultFactory, Factory iosFactory,
                           Factory androidFactory, std::optional<std::string> contextType = std::nullopt,
                           std::optional<std::string> logSource = std::nullopt,
                           std::shared_ptr<korvex::KorvexHub> rootHub = nullptr);
    ~OrvaneExtensionContext() override;

    [[nodiscard]] static bool isIOS();
    [[nodiscard]] static bool isAndroid();
    [[nodiscard]] static bool isDesktop() { return !isIOS() && !isAndroid(); }

    void initialize(const platform::amf::Value& options = {}) final;
    void destroy() final;
    platform::amf::Value call(const std::string& method,
                              const std::vector<platform::amf::Value>& args = {}) override;

    std::shared_ptr<korvex::logging::FormattedLogger> log; // [Inject]

    [[nodiscard]] const std::string& extensionID() const { return extensionID_; }
    [[nodiscard]] const std::optional<std::string>& contextType() const { return contextType_; }
    [[nodiscard]] const std::shared_ptr<korvex::KorvexHub>& hub() const { return hub_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    [[nodiscard]] bool hasContext() const { return context_ != nullptr; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    void assertIsNotDestroyed();
    void assertHasContext();
    virtual void onPreInitialize(const platform::amf::Value&) {}
    virtual void onPostInitialize(const platform::amf::Value&) {}
    virtual void onPreDestory() {}
    virtual void onPostDestroy() {}
    // The platform implementation, created and injected on first use.
    [[nodiscard]] const std::shared_ptr<korvex::injection::Injectable>& implementation();
    [[nodiscard]] std::shared_ptr<korvex::injection::Injectable> createInstanceByPlatform();
    void onStatus(platform::Event& event);
    // Off for a context whose calls carry secrets (session tokens): its call line names only the
    // function and how many arguments it took.
    void setLogCallArguments(bool log) { logCallArguments_ = log; }

    std::string logSource_;

private:
    [[nodiscard]] korvex::SprintfArg typeArg() const;

    std::string extensionID_;
    std::optional<std::string> contextType_;
    Factory defaultFactory_;
    Factory iosFactory_;
    Factory androidFactory_;
    std::shared_ptr<korvex::KorvexHub> hub_;
    std::shared_ptr<platform::ExtensionContext> context_;
    platform::ListenerHandle statusListener_;
    bool destroyed_ = false;
    bool logCallArguments_ = true;
    std::shared_ptr<korvex::injection::Injectable> implementation_;
};

// Declares the base's types for injection (INativeExtensionContext).
void declareExtensionTypes();

} // namespace extensions
