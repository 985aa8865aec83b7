/*
 * Builds an alert from a material key and gives its one button an action that depends on the
 * material. The helpers turn the key into title, message, button label and picture, each with an
 * answer for a key that finds nothing. show() creates the popup and hands it to the popup queue; a
 * tap comes back through onButtonClicked(), which tests the same energy condition that chose the
 * label.
 */
#include "vess/crafts/inventory/ui/popups/ItemLimitPopup.h"

#include <optional>
#include <utility>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"

namespace vess::crafts::inventory::ui {

namespace {
// Runs during static initialisation, so the class can be found by its qualified name without a
// call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<ItemLimitPopup>(ItemLimitPopup::QUALIFIED_NAME, {});
    return true;
}();

using Material = std::shared_ptr<backend::VO::MaterialTypeVO>;

constexpr const char* ENERGY = "energy";

Material materialOf(const std::string& key) {
    return vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(key);
}

bool isEnergyPack(const Material& m) {
    return m && m->is_consumable != 0 && m->inventory_subcategory == ENERGY;
}

// Falls back to the key when the material has no title text. The material must not be null;
// callers test it first.
std::string titleOf(const Material& m) {
    const std::string title = m->text_title();
    return title.empty() ? backend::VO::textOf(m->key) : title;
}

std::string crafting(const std::string& key, const platform::amf::Value& variables = platform::amf::Value()) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, ItemLimitPopup::TEXT_GROUP,
                                                                           variables);
}

platform::amf::Value variable(const char* name, const std::string& value) {
    platform::amf::Value v = platform::amf::Value::object();
    v.set(name, platform::amf::Value(value));
    return v;
}

std::string titleText(const Material& m) {
    return m ? crafting("MAX_ITEM_ALERT_TITLE") : ItemLimitPopup::UNKNOWN_TITLE;
}

// An unknown key "abc" gives "Could not find item: abc"; a known one puts its title into the "key"
// variable of the translated text.
std::string messageText(const Material& m, const std::string& key) {
    return m ? crafting("MAX_ITEM_ALERT_MESSAGE", variable("key", titleOf(m)))
             : ItemLimitPopup::UNKNOWN_MESSAGE + key;
}

// The energy test comes before the general consumable label, since an energy pack is a consumable
// too and would otherwise get the material text.
std::string buttonText(const Material& m) {
    if (!m || m->is_consumable == 0) {
        return ItemLimitPopup::CLOSE_LABEL;
    }
    if (isEnergyPack(m)) {
        return r51core::managers::I18nManager::instance().getGenericText("BUY_ENERGY");
    }
    return crafting("BUY_MATERIAL", variable("TITLE", titleOf(m)));
}
} // namespace

// The base is built before the members exist, so its arguments look the material up from the
// parameter. The key is moved only after that, and material_ then reads materialKey_, which is
// declared before it and therefore already set.
ItemLimitPopup::ItemLimitPopup(ConstructionKey key, std::string materialKey)
    : AlertPopup(key, titleText(materialOf(materialKey)), messageText(materialOf(materialKey), materialKey),
                 std::vector<std::string>{buttonText(materialOf(materialKey))},
                 materialOf(materialKey) ? materialOf(materialKey)->imagePath() : std::string(), true),
      materialKey_(std::move(materialKey)), material_(materialOf(materialKey_)) {}

void ItemLimitPopup::show(const std::string& materialKey) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        platform::trace("ItemLimitPopup: the popup queue is not set up; not shown for " + materialKey);
        return;
    }
    popups.displayIndependantPopup(r51core::ui::UIComponent::create<ItemLimitPopup>(materialKey));
}

void ItemLimitPopup::onButtonClicked(int index) {
    // Keeps the popup alive to the end of the call, even if closing it drops the last other owner.
    auto self = shared_from_this();
    if (index == 0 && isEnergyPack(material_)) {
        (void)vess::tradingPost::ui::TradingPostUIHelper::showTradingPostPopup("list_page_view", "Energy");
    }
    AlertPopup::onButtonClicked(index);
}

void ItemLimitPopup::dispose() {
    // After this isEnergyPack() is false, so a late button press no longer opens the trading post.
    material_.reset();
    AlertPopup::dispose();
}

} // namespace vess::crafts::inventory::ui
