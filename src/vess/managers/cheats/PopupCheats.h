#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/ClassRegistry.h"
#include "r51core/popups/Popup.h"
#include "vess/managers/cheats/Cheats.h"
#include "vess/managers/cheats/IWorkshop.h"

namespace vess::managers::cheats {

// Opens and closes popups by class name, and opens the workshop on any page.
class PopupCheats : public Cheats {
public:
    // Put in front of a name that denotes no class, so that a name inside the game needs no prefix.
    static constexpr const char* GAME_PACKAGE = "com.tovrin.vess.";

    PopupCheats();

    // Makes T known under its qualified name to "show", which creates it, and to "killClass", which
    // matches it and its subclasses. The class registry alone makes any class it knows but cannot
    // tell a popup from anything else, so only popups declared here can be shown.
    template <class T> static void declarePopupClass(const std::string& qualifiedName) {
        static_assert(std::is_base_of_v<r51core::popups::Popup, T>, "declarePopupClass takes popups");
        platform::ClassRegistry::instance().registerClass<T>(qualifiedName, [] {
            return std::static_pointer_cast<void>(r51core::ui::UIComponent::create<T>());
        });
        popupClasses()[std::type_index(typeid(T))] =
            PopupClass{[](const r51core::popups::Popup& p) { return dynamic_cast<const T*>(&p) != nullptr; },
                       [](const std::shared_ptr<void>& made) -> std::shared_ptr<r51core::popups::Popup> {
                           return std::static_pointer_cast<T>(made);
                       }};
    }

    // The handlers: "show" answers the class name it used; the others answer nothing. A name that
    // denotes no class (and, for "show", a class that is no declared popup) throws.
    [[nodiscard]] static std::string show(const viz::VIZCommandArgs& args);
    static void killAll();
    static void killClass(const viz::VIZCommandArgs& args);
    // Without a workshop handed in, "showCraft" opens nothing and says so in the log.
    static void showCraft(const viz::VIZCommandArgs& args);
    // The workshop "showCraft" opens (null: none). Wiring, not state: a soft restart keeps it.
    static void setWorkshop(std::shared_ptr<IWorkshop> workshop) { heldWorkshop() = std::move(workshop); }
    [[nodiscard]] static bool hasWorkshop() { return heldWorkshop() != nullptr; }

private:
    struct PopupClass {
        std::function<bool(const r51core::popups::Popup&)> isInstance;
        // Null for a class that cannot be made.
        std::function<std::shared_ptr<r51core::popups::Popup>(const std::shared_ptr<void>&)> asPopup;
    };
    static std::map<std::type_index, PopupClass>& popupClasses();
    static std::shared_ptr<IWorkshop>& heldWorkshop();
};

} // namespace vess::managers::cheats
