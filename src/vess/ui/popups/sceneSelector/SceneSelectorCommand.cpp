/*
 * Describes the scene selector by reading the displayed objects under the current stage, not the
 * data behind them. registerCommand hands describe to the console manager together with a function
 * that logs the resulting line.
 */
#include "vess/ui/popups/sceneSelector/SceneSelectorCommand.h"

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/quests/ui/icons/IslandListIcon.h"
#include "vess/ui/OnScreenSearch.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorViewShared.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui::popups::sceneSelector {

namespace {

using vess::ui::OnScreenSearch;

// A text field's text as the player reads it, "?" when there is none on screen.
std::string textNamed(const platform::DisplayObject* root, const std::string& name) {
    // A null root is accepted, so a caller can pass on the result of a failed search and still get
    // "?".
    const auto* field = root ? OnScreenSearch::findNamed<platform::TextField>(root, name) : nullptr;
    return field ? field->text() : "?";
}

} // namespace

std::string SceneSelectorCommand::describe() {
    std::vector<const SceneSelectorViewShared*> views;
    OnScreenSearch::collect(platform::Stage::current(), views);
    if (views.empty()) {
        return "scene selector: none";
    }
    // If several selectors are on the stage, only the first one collected is described.
    const auto* view = views.front();
    std::string line =
        "scene selector: \"" + textNamed(view, "title_tf") + "\" / \"" + textNamed(view, "desc_tf") +
        "\" / \"" +
        textNamed(OnScreenSearch::findNamed<platform::DisplayObject>(view, "inkButton"), "label_tf") +
        "\"; kingdoms";
    std::vector<const quests::ui::icons::IslandListIcon*> icons;
    OnScreenSearch::collect(view, icons);
    const char* separator = " ";
    for (const auto* icon : icons) {
        line += separator;
        // Falls back on the icon's own text while it has no label field.
        line += icon->label() ? icon->label()->text() : icon->labelText();
        if (icon->locked()) {
            line += " (locked)";
        }
        // The first entry follows a space and later ones a comma: A and a locked B give "kingdoms
        // A, B (locked)".
        separator = ", ";
    }
    // A selector without icons ends in "kingdoms none", unlike the early return for no selector.
    return icons.empty() ? line + " none" : line;
}

// The command ignores its arguments.
void SceneSelectorCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "- What the scene selector on screen shows: its texts and its kingdoms.", 0,
        [](const std::vector<std::string>&) { return describe(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<SceneSelectorCommand>(), line);
        });
}

} // namespace vess::ui::popups::sceneSelector
