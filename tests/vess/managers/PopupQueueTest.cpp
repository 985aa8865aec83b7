#include "vess/managers/PopupQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/LevelTypeVO.h"
#include "platform/core/DebugOutput.h"

namespace {

using vess::managers::PopupQueue;

class RecordingQueue final : public vess::managers::IPopupQueue {
public:
    std::vector<std::string> calls;
    void showSmallPopup(const std::string& message, const std::string& button) override {
        calls.push_back("small " + message + " [" + button + "]");
    }
    void showBuyMoreGoldPopup(std::function<void()>) override { calls.emplace_back("buy more gold"); }
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>&) override {
        calls.emplace_back("level up");
    }
    void killActivePopups() override { calls.emplace_back("kill all"); }
};

class PopupQueueTest : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    platform::DebugOutput::Sink previous;

    void SetUp() override {
        PopupQueue::install(nullptr);
        previous = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        PopupQueue::install(nullptr);
        platform::DebugOutput::setSink(std::move(previous));
    }
};

// A manager run without the UI says in the verbose log what it would have shown, and a close it
// handed over is never run: no popup opened that could close.
TEST_F(PopupQueueTest, WithNothingInstalledEachRequestIsDroppedWithOneVerboseLine) {
    EXPECT_FALSE(PopupQueue::isInstalled());
    auto level = std::make_shared<backend::VO::LevelTypeVO>();
    level->level = 7;
    bool closed = false;
    struct Case {
        const char* name;
        std::function<void()> request;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"small popup", [] { PopupQueue::get().showSmallPopup("No wood", "OK"); },
         "VERBOSE: [PopupQueue] nothing installed; dropped showSmallPopup No wood"},
        {"need more gold", [&] { PopupQueue::get().showBuyMoreGoldPopup([&] { closed = true; }); },
         "VERBOSE: [PopupQueue] nothing installed; dropped showBuyMoreGoldPopup"},
        {"level up", [&] { PopupQueue::get().showLevelUpPopup(level); },
         "VERBOSE: [PopupQueue] nothing installed; dropped showLevelUpPopup 7"},
        {"level up without its row", [] { PopupQueue::get().showLevelUpPopup(nullptr); },
         "VERBOSE: [PopupQueue] nothing installed; dropped showLevelUpPopup null"},
        {"close all", [] { PopupQueue::get().killActivePopups(); },
         "VERBOSE: [PopupQueue] nothing installed; dropped killActivePopups"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        c.request();
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
    EXPECT_FALSE(closed);
}

TEST_F(PopupQueueTest, AnInstalledQueueTakesEveryRequestUntilNullPutsTheDefaultBack) {
    RecordingQueue queue;
    PopupQueue::install(&queue);
    EXPECT_TRUE(PopupQueue::isInstalled());
    PopupQueue::get().showSmallPopup("No wood", "OK");
    PopupQueue::get().showBuyMoreGoldPopup(nullptr);
    PopupQueue::get().showLevelUpPopup(nullptr);
    PopupQueue::get().killActivePopups();
    EXPECT_EQ(queue.calls,
              (std::vector<std::string>{"small No wood [OK]", "buy more gold", "level up", "kill all"}));
    EXPECT_TRUE(lines.empty()) << "nothing dropped";

    PopupQueue::install(nullptr);
    EXPECT_FALSE(PopupQueue::isInstalled());
    PopupQueue::get().killActivePopups();
    EXPECT_EQ(queue.calls.size(), 4U) << "the queue taken back hears nothing more";
    EXPECT_EQ(lines,
              std::vector<std::string>{"VERBOSE: [PopupQueue] nothing installed; dropped killActivePopups"});
}

} // namespace
