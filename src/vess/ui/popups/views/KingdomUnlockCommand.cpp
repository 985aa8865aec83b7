/*
 * Turns the kingdom unlock popup on the current stage into one line of text and offers that as a
 * console command. describe() collects the matching views, reads the first one found and puts each
 * field and button through an on-screen test. registerCommand() hands over two callbacks, one that
 * produces the line and one that logs it.
 */
#include "vess/ui/popups/views/KingdomUnlockCommand.h"

#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/ui/OnScreenSearch.h"
#include "vess/ui/popups/views/TierUnlockViewBase.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::popups {

namespace {

using vess::ui::OnScreenSearch;

// A null or off-screen field reads as "?", which keeps the line's shape and tells a hidden text
// from an empty one.
std::string textOf(const std::shared_ptr<platform::TextField>& field) {
    return field && OnScreenSearch::onScreen(field.get()) ? field->text() : "?";
}

} // namespace

std::string KingdomUnlockCommand::describe() {
    std::vector<const TierUnlockViewBase*> views;
    OnScreenSearch::collect(platform::Stage::current(), views);
    if (views.empty()) {
        return "kingdom unlock: none";
    }
    const auto* view = views.front();
    std::string line = "kingdom unlock: \"" + textOf(view->titleField()) + "\" / \"" +
                       textOf(view->infoField()) + "\"; buttons";
    // Also records whether a button was written: it stays " " until the first one and is ", " from
    // then on.
    const char* separator = " ";
    // A cost field shows its figure only where the player reads one.
    const auto button = [&](const std::shared_ptr<platform::Sprite>& b,
                            const std::shared_ptr<platform::TextField>& cost) {
        if (!b || !OnScreenSearch::onScreen(b.get())) {
            return;
        }
        line += separator;
        line += TierUnlockViewBase::labelOf(b);
        if (cost && OnScreenSearch::onScreen(cost.get()) && !cost->text().empty()) {
            line += " " + cost->text();
        }
        separator = ", ";
    };
    button(view->startNowBtn(), nullptr);
    button(view->craftBtn(), nullptr);
    button(view->speedCraftBtn(), view->speedUpCostField());
    button(view->unlockNowBtn(), view->unlockNowCostField());
    // The std::string makes this a comparison of contents; two const char* would be compared by
    // address.
    return std::string(separator) == " " ? line + " none" : line;
}

void KingdomUnlockCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- What the kingdom unlock popup on screen shows: its title, its text and its buttons.", 0,
        [](const std::vector<std::string>&) { return describe(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<KingdomUnlockCommand>(), line);
        });
}

} // namespace vess::ui::popups
