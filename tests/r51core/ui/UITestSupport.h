/*
 * Gives UI tests a logger and a component that record what happens to them as lines of text. Tests
 * compare these lines to check which messages were logged and in which order the hooks of a
 * component ran.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "r51core/ui/core/UIComponent.h"

namespace uitest {

// Keeps the message only; the other arguments are dropped. Switching logging off has no effect, so
// messages are captured even then.
class CapturingLogger : public r51core::IR51Logger {
public:
    void log(int, const std::string&, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(message);
    }
    void setLoggingEnabled(bool) override {}
    std::vector<std::string> lines;
};

// Installs a capturing framework logger for the test (the process reset puts the default back).
inline std::shared_ptr<CapturingLogger> captureLog() {
    // The framework and the test share the logger, so the test can read lines while the framework
    // is still writing to them.
    auto logger = std::make_shared<CapturingLogger>();
    r51core::R51::setLogger(logger);
    return logger;
}

// A component that writes down its hooks; a sprite display unless told otherwise.
class Probe : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "uitest::Probe";
    // The log is held by reference and must outlive the probe. Several probes can share one log,
    // which shows the order of hooks across components. With withDisplay false the component gets
    // a null display.
    Probe(ConstructionKey key, std::vector<std::string>& log, int z = 0, bool withDisplay = true)
        : UIComponent(key, withDisplay ? std::make_shared<platform::Sprite>() : nullptr, z), log_(log) {}
    Probe(ConstructionKey key, std::vector<std::string>& log, std::shared_ptr<platform::DisplayObject> d,
          int z)
        : UIComponent(key, d, z), log_(log) {}
    using UIComponent::requestDownloadAndRender;

protected:
    void addAssetsRequired() override { log_.push_back("addAssetsRequired"); }
    void render() override { log_.push_back("render"); }
    void postRender() override { log_.push_back("postRender"); }
    void onAddedToLayer() override { log_.push_back("onAddedToLayer"); }
    void onRemovedFromLayer() override { log_.push_back("onRemovedFromLayer"); }

private:
    std::vector<std::string>& log_;
};

// Nothing registers Probe by itself, so a test that needs it found by name in the registry calls
// this first.
inline void registerProbe() {
    platform::ClassRegistry::instance().registerClass<Probe>(Probe::QUALIFIED_NAME, {});
}

} // namespace uitest
