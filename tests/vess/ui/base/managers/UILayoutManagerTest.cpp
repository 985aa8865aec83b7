#include "vess/ui/base/managers/UILayoutManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace {

using vess::ui::IUISprite;
using vess::ui::UILayoutManager;

// A queued widget that writes its name into a shared log when drawn.
class Drawn : public IUISprite {
public:
    // Keeps a reference to the log, which must therefore outlive the widget; the fixture's own log
    // does.
    Drawn(std::string name, std::vector<std::string>& log, std::uint32_t priority = 0)
        : name_(std::move(name)), log_(log), priority_(priority) {}
    void drawNow() override {
        log_.push_back(name_);
        // Called after the name is logged, so whatever the hook draws appears behind this widget.
        if (onDraw) {
            onDraw();
        }
    }
    [[nodiscard]] std::uint32_t validationPriority() const override { return priority_; }
    // Constant, and the widgets are drawn all the same: being queued is what counts here.
    [[nodiscard]] bool invalidated() const override { return false; }
    void dispose() override {}
    [[nodiscard]] bool isDisposed() const override { return false; }
    std::function<void()> onDraw;

private:
    std::string name_;
    std::vector<std::string>& log_;
    std::uint32_t priority_;
};

class UILayoutManagerTest : public ::testing::Test {
protected:
    void SetUp() override { queue().reset(); }
    static UILayoutManager& queue() { return UILayoutManager::instance(); }
    // Dispatched synchronously, so the log can be read as soon as this returns.
    static void tick() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    std::shared_ptr<Drawn> widget(const std::string& name, std::uint32_t priority = 0) {
        return std::make_shared<Drawn>(name, log, priority);
    }
    std::vector<std::string> log;
};

TEST_F(UILayoutManagerTest, BeforeTheFirstRunNothingIsDrawnUntilADirectRun) {
    auto a = widget("a");
    queue().add(a);
    queue().add(a);
    tick();
    EXPECT_TRUE(log.empty()) << "no tick subscription before the first run";
    queue().validateStack();
    EXPECT_EQ(log, std::vector<std::string>{"a"}) << "queued twice, drawn once";
    EXPECT_FALSE(queue().invalidated());
}

TEST_F(UILayoutManagerTest, AfterTheFirstRunAnAdditionIsDrawnOnTheNextTickOnly) {
    queue().validateStack(); // an empty run only disarms
    EXPECT_FALSE(queue().invalidated());
    EXPECT_TRUE(log.empty());

    auto a = widget("a");
    auto gone = widget("gone");
    queue().add(a);
    queue().add(gone);
    queue().remove(gone.get());
    EXPECT_TRUE(queue().invalidated());
    tick();
    EXPECT_EQ(log, std::vector<std::string>{"a"}) << "a removed widget is not drawn";
    tick();
    EXPECT_EQ(log.size(), 1u) << "the subscription ends with the run";
}

TEST_F(UILayoutManagerTest, HigherPrioritiesDrawFirst) {
    auto two = widget("2", 2), zero = widget("0", 0), one = widget("1", 1);
    // Added as 2, 0, 1, so neither the order of insertion nor its reverse would pass.
    queue().add(two);
    queue().add(zero);
    queue().add(one);
    queue().validateStack();
    EXPECT_EQ(log, (std::vector<std::string>{"2", "1", "0"}));
}

TEST_F(UILayoutManagerTest, AnAdditionDuringARunWaitsUnlessARunNestsInside) {
    queue().validateStack();
    auto late = widget("late");
    auto nested = widget("nested");
    auto a = widget("a");
    // Adds to the queue while it is being worked through; the newcomer needs a tick of its own.
    a->onDraw = [&] { queue().add(late); };
    queue().add(a);
    tick();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));

    log.clear();
    auto b = widget("b"), c = widget("c");
    // The inner run draws what was added since the outer one took its copy. That is nested alone:
    // c is already in the outer copy and is drawn once, afterwards.
    b->onDraw = [&] {
        queue().add(nested);
        queue().validateStack();
    };
    queue().add(b);
    queue().add(c);
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "nested", "c"})) << "the outer run goes on with its copy";
}

TEST_F(UILayoutManagerTest, AWidgetThatWentAwayIsSkipped) {
    auto a = widget("a");
    queue().add(a);
    // The queue does not keep widgets alive; dropping the last owner is enough to take one out.
    a.reset();
    queue().validateStack();
    EXPECT_TRUE(log.empty());
}

} // namespace
