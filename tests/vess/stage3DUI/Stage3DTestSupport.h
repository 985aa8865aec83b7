/*
 * Shared helpers for the stage3DUI tests: a log writer that collects the hub logger's warnings and
 * errors, and a component whose hooks append short words to a vector owned by the test. Components
 * are built through the factory or directly, act on a layer, and the test then compares the
 * collected words or lines in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "korvex/logging/ILogWriter.h"
#include "platform/gpu/Sprite.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"

namespace stage3dtest {

// Warnings of the service hub's logger, for the test's length.
class WarnCapture : public korvex::logging::ILogWriter {
public:
    static std::shared_ptr<WarnCapture> install() {
        auto writer = std::make_shared<WarnCapture>();
        // The hub and the caller share one writer, so lines logged later can be read through the
        // returned pointer.
        korvex::KorvexHub::log().logWriter = writer;
        return writer;
    }
    void error(const std::string&, const std::string& m) override { lines.push_back(m); }
    void warn(const std::string&, const std::string& m) override { lines.push_back(m); }
    void info(const std::string&, const std::string&) override {}
    void verbose(const std::string&, const std::string&) override {}
    std::vector<std::string> lines;
};

// A component that writes down its layer hooks and can be handed a loaded bundle's root.
class Probe : public vess::stage3DUI::Stage3DUIComponent {
public:
    // The log pointer is borrowed and must outlive the component, since a late hook still writes
    // to it; null turns the notes off.
    explicit Probe(std::vector<std::string>* log = nullptr, int z = 0, bool withDisplay = true)
        : Stage3DUIComponent(withDisplay ? std::make_shared<platform::gpu::Sprite>() : nullptr, z),
          log_(log) {}
    using Stage3DUIComponent::renderObject;

protected:
    void onAddedToLayer() override { note("added"); }
    void onRemovedFromLayer() override { note("removed"); }
    void onLoadFail() override { note("loadFail"); }

private:
    void note(const char* what) {
        if (log_ != nullptr) {
            log_->push_back(what);
        }
    }
    std::vector<std::string>* log_;
};

// Takes z first and the log last, the reverse of the constructor's order.
inline std::shared_ptr<Probe> make(int z = 0, bool withDisplay = true,
                                   std::vector<std::string>* log = nullptr) {
    return std::make_shared<Probe>(log, z, withDisplay);
}

} // namespace stage3dtest
