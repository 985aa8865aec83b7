#pragma once

#include <memory>
#include <string>

namespace platform {
class ExtensionContext;
}

namespace analytics {

// The audience-measurement bridge: one object per start-up, each with its own extension context.
// It exists only where its extension does; the calls are the same on every platform and their
// answers are not read.
class ComScoreLib {
public:
    static constexpr const char* EXTENSION_ID = "com.tovrin.comscore";

    // Throws "ComScore extension is not supported on this platform." where no context can be made.
    ComScoreLib();
    // Disposes the context: a bridge left behind would keep its native context for the process.
    ~ComScoreLib();
    ComScoreLib(const ComScoreLib&) = delete;
    ComScoreLib& operator=(const ComScoreLib&) = delete;

    void setAppName(const std::string& appName);
    // The publisher secret goes to the bridge alone: nothing here writes it anywhere.
    void notifyStart(const std::string& c2Value, const std::string& secret);
    void setSecure(bool secure);

    // Bridges alive in the process.
    [[nodiscard]] static int liveCount();

private:
    std::shared_ptr<platform::ExtensionContext> context_;
};

} // namespace analytics
