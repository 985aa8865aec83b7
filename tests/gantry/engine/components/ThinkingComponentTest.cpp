#include "gantry/engine/components/ThinkingComponent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"

namespace {

using gantry::Gantry;
using gantry::ThinkingComponent;

class ThinkingComponentTest : public gantrytest::GantryTest {
protected:
    std::shared_ptr<gantry::Entity> entityWith(const std::shared_ptr<ThinkingComponent>& thinker) {
        auto e = gantry::EntityPool::allocateEntity();
        e->initialize("thinker");
        e->addComponent(thinker, "brain");
        return e;
    }
    std::vector<std::string> thoughts;
};

TEST_F(ThinkingComponentTest, ThinksOnTheVirtualTimeAndForgetsItsThinkWhenRemoved) {
    auto thinker = std::make_shared<ThinkingComponent>();
    auto e = entityWith(thinker);
    thinker->think([&] { thoughts.push_back("first"); }, 100);
    pm().testAdvance(50);
    EXPECT_TRUE(thoughts.empty());
    pm().testAdvance(100);
    EXPECT_EQ(thoughts, std::vector<std::string>{"first"});

    thinker->think([&] { thoughts.push_back("never"); }, 10);
    e->removeComponent(thinker);
    pm().testAdvance(100);
    EXPECT_EQ(thoughts, std::vector<std::string>{"first"});
}

// The process reset frees the framework's managers before it lets go of objects made later, which
// still hold components made while it ran (the world map's islands): such a component must not
// reach the freed manager, neither to think nor when it is removed.
TEST_F(ThinkingComponentTest, AComponentOutlivingAFrameworkResetTouchesNoFreedManager) {
    auto thinker = std::make_shared<ThinkingComponent>();
    auto e = entityWith(thinker);
    thinker->think([&] { thoughts.push_back("before the reset"); }, 30);
    gantrytest::resetFramework();
    EXPECT_EQ(thinker->processManager(), nullptr);
    // A new framework, whose manager may take the freed one's address: the old component stays out.
    Gantry::startup();
    EXPECT_EQ(thinker->processManager(), nullptr);
    EXPECT_EQ(errorOf([&] { thinker->think([&] { thoughts.push_back("after the reset"); }, 10); }),
              "ThinkingComponent.think: the framework was not started when this component was made.");
    e->removeComponent(thinker);
    e->destroy();
    pm().testAdvance(100);
    EXPECT_TRUE(thoughts.empty());
    // One made now thinks on the new manager.
    auto fresh = std::make_shared<ThinkingComponent>();
    auto other = entityWith(fresh);
    EXPECT_EQ(fresh->processManager(), Gantry::processManager());
    fresh->think([&] { thoughts.push_back("new manager"); }, 10);
    pm().testAdvance(100);
    EXPECT_EQ(thoughts, std::vector<std::string>{"new manager"});
}

} // namespace
