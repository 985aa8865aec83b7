#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Capabilities.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/VirtualTime.h"

namespace displaytest {

// A stage on a virtual clock (the process-wide models start at their defaults, as the shared test
// main resets them after every test).
class StageFixture : public ::testing::Test {
protected:
    StageFixture() { stage = std::make_shared<platform::Stage>(800, 600); }
    ~StageFixture() override { stage.reset(); }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage;
};

// A sprite with a filled rectangle, named.
inline std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y, double w,
                                             double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Records "name:type" (and optionally the phase) of events heard on the objects it watches.
class Log {
public:
    void watch(platform::EventDispatcher& d, const std::string& name, const std::vector<std::string>& types,
               bool withPhase = false) {
        for (const auto& t : types) {
            handles_.emplace_back(d.addEventListener(t, [this, name, withPhase](platform::Event& e) {
                std::string line = name + ":" + e.type();
                if (withPhase) {
                    line += "@" + std::to_string(static_cast<int>(e.eventPhase()));
                }
                lines.push_back(line);
            }));
        }
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    std::vector<platform::ScopedListener> handles_;
};

} // namespace displaytest
