#pragma once

// The popups the game's popup queue has on screen, as the tests of a road name them.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/popups/BuyMoreGoldPopup.h"
#include "vess/ui/popups/LevelUpPopup.h"
#include "vess/ui/popups/VessPopup.h"

namespace popuptest {

// The popups' art is asked for and never comes, so that a popup stays up, waiting for it, where a
// test has no art to serve.
inline void popupArtNeverComes() {
    if (!r51core::assets::AssetsCatalog::instance().isInitialized()) {
        r51core::assets::AssetsCatalog::instance().initialize();
    }
    if (!r51core::assets::AssetsLoaderManager::instance().isInitDone()) {
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor&) { return std::string("http://127.0.0.1:1/none"); });
    }
}

// A popup that needs no art, standing for whatever else is up.
class PlainPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "popuptest::PlainPopup";
    explicit PlainPopup(ConstructionKey key)
        : VessPopup(key, std::nullopt, std::make_shared<platform::Sprite>()) {}
};

// Puts one up through the popup queue, which must be started.
inline void putPlainPopupUp() {
    platform::ClassRegistry::instance().registerClass<PlainPopup>(PlainPopup::QUALIFIED_NAME, {});
    r51core::popups::PopupManager::instance().displayIndependantPopup(
        r51core::ui::UIComponent::create<PlainPopup>());
}

// The popups up and not being closed, oldest first: "buy more gold", "level up", "small MESSAGE" for
// any other small template, and anything else by its type's name.
inline std::vector<std::string> popupsUp() {
    std::vector<std::string> up;
    for (const auto& popup : r51core::popups::PopupManager::instance().stagedPopUps()) {
        if (popup->markedForKill()) {
            continue;
        }
        if (dynamic_cast<const PlainPopup*>(popup.get()) != nullptr) {
            up.emplace_back("plain");
        } else if (dynamic_cast<const vess::ui::popups::BuyMoreGoldPopup*>(popup.get()) != nullptr) {
            up.emplace_back("buy more gold");
        } else if (dynamic_cast<const vess::ui::popups::LevelUpPopup*>(popup.get()) != nullptr) {
            up.emplace_back("level up");
        } else if (const auto* small = dynamic_cast<const vess::ui::VessPopupTemplateSmall*>(popup.get())) {
            up.push_back("small " + small->message());
        } else {
            up.emplace_back(typeid(*popup).name());
        }
    }
    return up;
}

// Closes every popup up, as the player closes them: each one's close callback runs.
inline void closePopupsUp() {
    r51core::popups::PopupManager::instance().killActivePopups();
}

} // namespace popuptest
