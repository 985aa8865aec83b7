#include "app/ScriptMode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/ILogAppender.h"
#include "r51core/debug/LogEntry.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/VessSharedGame.h"
#include "vess/crafts/ui/views/KingdomTypeTile.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureRenderer.h"
#include "vess/events/KingdomEvent.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/tiles/PlaySceneTileShared.h"
#include "vess/viz/VIZConsole.h"
#include "vess/viz/VIZManager.h"

namespace vessapp {

using r51core::debug::LogEntry;
using r51core::debug::Logger;
using vess::HOG::managers::HogManager;

// What a console line answered. The keyboard console's commands answer only through the logger's
// print: the logger holds its entries until something starts it (a script run without --console
// never does) and hands them to its appenders afterwards, so the answer is read from whichever of
// the two the line's entries reached.
class ConsoleAnswers final : public r51core::debug::ILogAppender {
public:
    void addLogMessage(const std::string& level, const std::string&, const std::string& message) override {
        if (listening_ && level == LogEntry::MESSAGE) {
            lines_.push_back(message);
        }
    }

    // Runs `line` on the console and returns its answer, one line ("" when it printed nothing).
    std::string run(const std::string& line) {
        const auto& pending = Logger::pendingEntries();
        // Held entries never move (the logger only appends and drops the oldest).
        const LogEntry* before = pending.empty() ? nullptr : &pending.back();
        lines_.clear();
        listening_ = true;
        r51core::debug::Console::processLine(line);
        listening_ = false;
        if (!Logger::started()) {
            auto it = pending.end();
            while (it != pending.begin() && &*std::prev(it) != before) {
                --it;
            }
            for (; it != pending.end(); ++it) {
                if (it->type == LogEntry::MESSAGE) {
                    lines_.push_back(it->message);
                }
            }
        }
        std::string answer;
        for (const auto& l : lines_) {
            answer += (answer.empty() ? "" : "; ") + l;
        }
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        return answer;
    }

private:
    bool listening_ = false;
    std::vector<std::string> lines_;
};

std::vector<std::string> ScriptMode::recordKeys(const platform::DisplayObject& object) {
    if (const auto* tile = dynamic_cast<const vess::ui::PlaySceneTileShared*>(&object);
        tile != nullptr && tile->sceneVO()) {
        return {backend::VO::textOf(tile->sceneVO()->name)};
    }
    // The workshop's kingdom tiles by their kingdom, as the map's islands are.
    if (const auto* kingdom = dynamic_cast<const vess::crafts::ui::views::KingdomTypeTile*>(&object);
        kingdom != nullptr && kingdom->islandTypeVO()) {
        return {backend::VO::textOf(kingdom->islandTypeVO()->key)};
    }
    return {};
}

std::vector<std::string> ScriptMode::recordKeys(const platform::gpu::DisplayObject& object) {
    using vess::entities::entityTypes::islands::IslandRenderer;
    using vess::entities::entityTypes::structures::StructureRenderer;
    if (const auto* island = dynamic_cast<const IslandRenderer*>(&object);
        island != nullptr && island->typeVO()) {
        return {backend::VO::textOf(island->typeVO()->key)};
    }
    if (const auto* building = dynamic_cast<const StructureRenderer*>(&object);
        building != nullptr && building->typeVO()) {
        return {backend::VO::textOf(building->typeVO()->key),
                backend::VO::textOf(building->typeVO()->base_structure)};
    }
    return {};
}

ScriptMode::ScriptMode(vess::VessSharedGame& game)
    : game_(game), answers_(std::make_shared<ConsoleAnswers>()) {
    // Heard only once something starts the logger; until then the held entries are read instead.
    Logger::registerListener(answers_);
    // A long run reads the live counts before and after its scenes.
    r51core::debug::Console::registerLiveObjectsCommand();
    HogManager::setFinishObserver([](const std::string& name, std::int32_t total) {
        std::printf("scene %s finished: total %d\n", name.c_str(), static_cast<int>(total));
        std::fflush(stdout);
    });
    using vess::events::QuestEvent;
    questsRedeemed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QuestEvent::QUESTS_REDEEMED, [](platform::Event& event) {
            const auto* redeemed = dynamic_cast<QuestEvent*>(&event);
            const auto keys = redeemed != nullptr ? redeemed->keys() : nullptr;
            std::printf("quests redeemed: %zu\n", keys ? keys->size() : std::size_t{0});
            std::fflush(stdout);
        });
    // A task's Show me that moved the view, and a task skipped from its row.
    showMeComplete_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QuestEvent::SHOW_ME_COMPLETE, [](platform::Event&) {
            std::printf("show me complete\n");
            std::fflush(stdout);
        });
    questSkipped_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QuestEvent::QUEST_SKIPPED, [](platform::Event& event) {
            const auto* skipped = dynamic_cast<QuestEvent*>(&event);
            const auto* task =
                skipped != nullptr
                    ? std::any_cast<std::shared_ptr<backend::VO::QuestTypeVO>>(&skipped->data())
                    : nullptr;
            std::printf("quest skipped: %s\n",
                        task && *task ? backend::VO::textOf((*task)->key).c_str() : "");
            std::fflush(stdout);
        });
    // Every quest reward item that has flown to the HUD (or a flight of none), counted over the run.
    dooberLanded_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QuestEvent::QUEST_DOOBER_FINISHED, [this](platform::Event&) {
            std::printf("doobers landed: %zu\n", ++doobersLanded_);
            std::fflush(stdout);
        });
    // Every kingdom unlocked, counted over the run.
    kingdomUnlocked_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::KingdomEvent::KINGDOM_UNLOCKED, [this](platform::Event&) {
            std::printf("kingdoms unlocked: %zu\n", ++kingdomsUnlocked_);
            std::fflush(stdout);
        });
    // Every quest conversation that has ended, counted over the run.
    dialogueEnded_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QuestEvent::QUEST_DIALOGUE_ENDED, [this](platform::Event&) {
            std::printf("quest dialogues ended: %zu\n", ++dialoguesEnded_);
            std::fflush(stdout);
        });
    // A tutorial started during the run (a chained one included): its state closes the output.
    tutorialStarted_ = vess::tutorial::TutorialManager::instance().addEventListener(
        std::string(vess::events::TutorialEvent::TUTORIAL_START_EVENT),
        [this](platform::Event&) { tutorialPlayed_ = true; });
}

ScriptMode::~ScriptMode() {
    HogManager::setFinishObserver(nullptr);
}

platform::desktop::ScriptRun::Hooks ScriptMode::hooks() {
    platform::desktop::ScriptRun::Hooks h;
    h.ready = [this] { return ready(); };
    h.text = [this](const platform::desktop::ScriptStep& step) { return console(step.text); };
    h.done = [this] { return finished(); };
    // The tutorial's test driver plays over frames; the script's next line waits for its end.
    h.busy = [] { return vess::tutorial::utils::TutorialCommand::autoplaying(); };
    h.stop = [this] { return stop(); };
    h.keys = [](const platform::DisplayObject& o) { return recordKeys(o); };
    h.gpuKeys = [](const platform::gpu::DisplayObject& o) { return recordKeys(o); };
    return h;
}

bool ScriptMode::ready() const {
    return game_.startupsReached() > 0 && !game_.splashOverlay();
}

std::optional<std::string> ScriptMode::console(const std::string& line) {
    std::string name = line.substr(0, line.find(' '));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& known = r51core::debug::Console::getCommandList();
    // Found without regard to case, as the keyboard console finds them ("listDisplayObjects").
    auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    if (std::none_of(known.begin(), known.end(), [&](const auto& c) { return lowered(c.name) == name; })) {
        // The debug overlay's console, when the run has one ("allocatedMemory", "clearLog").
        auto* overlay = vess::viz::VIZManager::instance().console();
        if (overlay == nullptr || !overlay->hasCommand(name)) {
            return "no console command \"" + name + "\"";
        }
        const std::string answer = overlay->runCommand(line).value_or("");
        std::printf("%s\n", answer.empty() ? (name + ": no answer").c_str() : answer.c_str());
        std::fflush(stdout);
        return std::nullopt;
    }
    const std::string answer = answers_->run(line);
    std::printf("%s\n", answer.empty() ? (name + ": no answer").c_str() : answer.c_str());
    std::fflush(stdout);
    return std::nullopt;
}

bool ScriptMode::done() {
    // A finished run waits on its tally's final page for the player's "Done"; a script that does
    // not tap it has played to its end there, and the tally's total closes the output.
    using vess::HOG::ui::sceneComplete::SceneCompletePopup;
    using vess::HOG::ui::sceneComplete::SceneCompletePopupView;
    if (auto popup = std::dynamic_pointer_cast<SceneCompletePopup>(
            r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneCompletePopup>())) {
        const auto& view = popup->view();
        if (!view || view->page() != SceneCompletePopupView::PAGE_FINAL) {
            return false;
        }
        const auto& scenes = view->sceneVOList();
        const std::string name =
            scenes.empty() || !scenes.front() ? std::string() : backend::VO::textOf(scenes.front()->name);
        std::printf("tally %s: total %d\n", name.c_str(), static_cast<int>(view->totalScore()));
        std::fflush(stdout);
        return true;
    }
    const auto& flow = HogManager::instance();
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    return !flow.isSceneActive() && !flow.isSceneEnding() && !(view && *view == HogManager::HOG_VIEW);
}

bool ScriptMode::finished() const {
    // A tutorial still running, or a save of one the server has not answered, is part of the run.
    const auto& tutorials = vess::tutorial::TutorialManager::instance();
    if (tutorials.isTutorialPlaying() || tutorials.pendingSaves() > 0) {
        return false;
    }
    if (!done()) {
        return false;
    }
    if (tutorialPlayed_) {
        const std::string status = vess::tutorial::utils::TutorialCommand::status();
        std::printf("%s\n", status.c_str());
        std::fflush(stdout);
    }
    return true;
}

int ScriptMode::stop() const {
    const auto& popups = game_.popupFront().blockingPopups();
    if (popups.empty()) {
        return 0;
    }
    std::printf("blocking popup, code %d: %s - %s\n", popups.front().code, popups.front().title.c_str(),
                popups.front().body.c_str());
    std::fflush(stdout);
    return BLOCKING_POPUP;
}

} // namespace vessapp
