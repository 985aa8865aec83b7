/*
 * Shows and kills popups by class name and opens the workshop popup, through handlers that can
 * also be called directly, since the base's registerCheat adds nothing to the console. A name goes
 * through the class registry to a type, and the type to its entry in popupClasses(), which
 * declarePopupClass fills; a popup must therefore be declared before "show" can make it. The table
 * and the workshop are function statics shared by all callers.
 */
#include "vess/managers/cheats/PopupCheats.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/popups/PopupManager.h"

namespace vess::managers::cheats {

namespace {

using r51core::debug::ConsoleConstants;
using r51core::popups::Popup;
using r51core::popups::PopupManager;

// Turns an unknown name into an exception, so callers can use the returned class info without a
// null check.
const platform::ClassRegistry::ClassInfo& classNamed(const std::string& name) {
    const auto* info = platform::ClassRegistry::instance().find(name);
    if (info == nullptr) {
        throw platform::ReferenceError("Variable " + name + " is not defined.", 1065);
    }
    return *info;
}

std::optional<std::string> noResponse() {
    return std::string(ConsoleConstants::CONSOLE_NO_RESPONSE);
}

} // namespace

std::map<std::type_index, PopupCheats::PopupClass>& PopupCheats::popupClasses() {
    // Every popup is an instance of the base, which itself is never made.
    static std::map<std::type_index, PopupClass> classes{
        {std::type_index(typeid(Popup)), PopupClass{[](const Popup&) { return true; }, nullptr}}};
    // The base's entry has a test that accepts every popup but a null asPopup, so killClass can
    // name it to match all staged popups while show refuses it.
    return classes;
}

PopupCheats::PopupCheats() : Cheats("PopupCheats") {
    registerCheat(
        "show", [](const viz::VIZCommandArgs& a) -> std::optional<std::string> { return show(a); },
        std::nullopt, viz::VIZCommandParams{1, 2});
    registerCheat(
        "killAll",
        [](const viz::VIZCommandArgs&) {
            killAll();
            return noResponse();
        },
        std::nullopt, viz::VIZCommandParams{0, 0});
    registerCheat(
        "killClass",
        [](const viz::VIZCommandArgs& a) {
            killClass(a);
            return noResponse();
        },
        "classString:String", viz::VIZCommandParams{1, 1});
    registerCheat(
        "showCraft",
        [](const viz::VIZCommandArgs& a) {
            showCraft(a);
            return noResponse();
        },
        "viewType:String = null, craftType:String = '', craftKey:String = null", viz::VIZCommandParams{0, 3});
}

std::string PopupCheats::show(const viz::VIZCommandArgs& args) {
    std::string name = args.text(0);
    // The name is tried as given first and gets the prefix only when that fails. An error for an
    // unknown name therefore quotes the prefixed form.
    if (platform::ClassRegistry::instance().find(name) == nullptr) {
        name = GAME_PACKAGE + name;
    }
    const auto& info = classNamed(name);
    const auto cls = popupClasses().find(info.type);
    if (cls == popupClasses().end() || !cls->second.asPopup) {
        throw platform::TypeError(name + " is not a popup that can be made", 1034);
    }
    // create() hands back an untyped pointer, and asPopup must cast it to the very type it was
    // made as. Finding the entry by info.type keeps the two matched.
    auto made = platform::ClassRegistry::instance().create(name);
    if (!made) {
        throw platform::TypeError(name + " is not a popup that can be made", 1034);
    }
    // The flag is an unsigned integer: any value but 0, a word's 0 excepted, bypasses the queue.
    const bool bypassActive = args.size() > 1 && static_cast<std::uint32_t>(args.integer(1)) != 0;
    PopupManager::instance().displayPopup(cls->second.asPopup(made), true, bypassActive);
    return name;
}

void PopupCheats::killAll() {
    PopupManager::instance().killAll();
}

void PopupCheats::killClass(const viz::VIZCommandArgs& args) {
    // The name is used exactly as given: unlike show, no GAME_PACKAGE is added.
    const auto& info = classNamed(args.text(0));
    const auto cls = popupClasses().find(info.type);
    // A class never declared as a popup can only be the exact class of a staged popup.
    const auto isInstance = [&](const Popup& p) {
        return cls != popupClasses().end() ? cls->second.isInstance(p)
                                           : std::type_index(typeid(p)) == info.type;
    };
    auto& queue = PopupManager::instance();
    for (const auto& popup : queue.getStagedPopups()) {
        if (popup && isInstance(*popup)) {
            queue.killPopup(popup);
        }
    }
}

void PopupCheats::showCraft(const viz::VIZCommandArgs& args) {
    // Absent arguments stay distinct from empty ones: no first argument means the default page,
    // while an empty one is passed on as a view type.
    const std::optional<std::string> viewType =
        args.size() > 0 ? std::optional<std::string>(args.text(0)) : std::nullopt;
    const std::string craftType = args.size() > 1 ? args.text(1) : std::string();
    const auto& workshop = heldWorkshop();
    if (!workshop) {
        platform::trace("PopupCheats: no workshop handed in; showCraft " +
                        viewType.value_or("(default view)") + " " + craftType + " opens nothing");
        return;
    }
    // The recipe is looked up only when a third argument came; otherwise the popup opens with
    // null.
    const auto recipe =
        args.size() > 2 ? workshop->getCraftRecipeVOByTypeAndKey(craftType, args.text(2)) : nullptr;
    workshop->showCraftingPopup(viewType, craftType, recipe);
}

std::shared_ptr<IWorkshop>& PopupCheats::heldWorkshop() {
    static std::shared_ptr<IWorkshop> workshop;
    return workshop;
}

} // namespace vess::managers::cheats
