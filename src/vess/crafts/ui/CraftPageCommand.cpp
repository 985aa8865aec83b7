#include "vess/crafts/ui/CraftPageCommand.h"

#include <algorithm>
#include <utility>

#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::crafts::ui {

std::vector<CraftPageCommand::Entry>& CraftPageCommand::answers() {
    static std::vector<Entry> table;
    return table;
}

void CraftPageCommand::addAnswer(const std::string& name, Answer answer) {
    removeAnswer(name);
    if (answer) {
        answers().push_back({name, std::move(answer)});
    }
}

void CraftPageCommand::removeAnswer(const std::string& name) {
    std::erase_if(answers(), [&](const Entry& entry) { return entry.name == name; });
}

std::string CraftPageCommand::page(const std::vector<std::string>&) {
    const auto shown = CraftViewManager::instance().activeSubView();
    if (!shown || !CraftViewManager::instance().isWorkshopUp()) {
        return "page: no workshop page";
    }
    for (const auto& entry : answers()) {
        if (auto line = entry.answer(*shown)) {
            return *line;
        }
    }
    return "page: not a recipe list";
}

void CraftPageCommand::registerSubcommand() {
    managers::CraftCommand::addSubcommand(NAME, &CraftPageCommand::page);
}

void CraftPageCommand::removeSubcommand() {
    managers::CraftCommand::removeSubcommand(NAME);
}

} // namespace vess::crafts::ui
