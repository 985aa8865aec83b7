/*
 * Fills the footer of a revisit quest's description and runs its collect button. `getQuestData`
 * has to run before `loadUnlockItemImage`, which needs the character for both the picture and the
 * recipe. `recipe_` doubles as the permission to collect: it stays set only when the ingredients
 * suffice, and `onCollect` refuses without it. The craft reply is applied to the player's
 * buildings even if the footer has gone by then.
 */
#include "vess/kingdomrevisits/popup/KingdomRevisitProgressBar.h"

#include <string_view>
#include <utility>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionTile.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/ITile.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::kingdomrevisits::popup {

namespace {
KingdomRevisitsManager& revisits() {
    return KingdomRevisitsManager::instance();
}
// A button is disabled by taking taps off it.
void enable(const std::shared_ptr<platform::Sprite>& button, bool on) {
    if (button) {
        button->setMouseEnabled(on);
        button->setAlpha(on ? 1 : 0.5);
    }
}
} // namespace

KingdomRevisitProgressBar::KingdomRevisitProgressBar(ConstructionKey key) : TiledQuestProgressBar(key) {
    setName("revisitProgressBar");
}

void KingdomRevisitProgressBar::getQuestData() {
    character_ = revisits().getUnlockableCharacter();
    // Without a character the count, the title and the tap listener are left untouched, and
    // `loadUnlockItemImage` stops on the same test.
    if (!character_) {
        return;
    }
    _questCount = revisits().getCollectTypeMacroQuestCountForKingdomRevisits();
    const auto base =
        managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(*character_);
    platform::amf::Value values = platform::amf::Value::object();
    // A character with no static building record is titled by its raw key, so the name in the text
    // is not blank.
    values.set("itemName", platform::amf::Value(base ? base->text_title_s() : *character_));
    setTitleText(
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup(TITLE_KEY, "generic", values));
    // The active check keeps a repeated call from registering the tap again.
    if (_collectBtn && !collect_.active()) {
        collect_ = _collectBtn->addEventListener(platform::MouseEvent::CLICK,
                                                 [this](platform::Event&) { onCollect(); });
    }
}

void KingdomRevisitProgressBar::loadUnlockItemImage() {
    if (!character_) {
        return;
    }
    if (_rightBG) {
        // Dividing by the scale gives the holder's size in its own units, in which its children
        // are laid out: a holder 120 wide at scale 1.5 asks for a picture 80 wide. A scale of zero
        // counts as 1 to keep the division valid.
        const double sx = _rightBG->scaleX() != 0 ? _rightBG->scaleX() : 1;
        const double sy = _rightBG->scaleY() != 0 ? _rightBG->scaleY() : 1;
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        (void)managers::util::LoadImageUtil::loadImage(
            std::string(REVISIT_CHARACTER_URL) + *character_ + "_0" + ".jxr", nullptr, nullptr,
            _rightBG->width() / sx, _rightBG->height() / sy,
            [this, weak](const std::shared_ptr<platform::Bitmap>& picture) {
                // The picture can arrive after the footer is destroyed, and `this` is captured
                // raw. The weak pointer must therefore be locked before any member is touched,
                // `isDisposed` included.
                if (weak.lock() && !isDisposed()) {
                    onUnlockItemImageLoaded(std::static_pointer_cast<platform::DisplayObject>(picture));
                }
            },
            nullptr, managers::util::LoadImageUtil::EXACT_FIT);
    }
    const auto activeKey = revisits().activeMacroQuestKey();
    const auto* tables = quests::managers::QuestManager::instance().questStaticData();
    const auto active =
        activeKey && tables != nullptr ? tables->getMacroQuestTypeVOByKey(*activeKey) : nullptr;
    // Only a quest with an upgrade-location task gets past this point; for others no recipe is
    // looked up and the button is not shown from here.
    if (!active || !active->getUpgradeLocationQuest()) {
        return;
    }
    recipe_ =
        crafts::managers::CraftManager::instance().getCraftRecipeObjectForGivenCharacter(*character_ + "_0");
    if (!recipe_) {
        return;
    }
    const auto& inventory = managers::UserInventoryManager::instance();
    for (const auto& item : util::common::ItemNotationParser::parse(
             std::string_view(backend::VO::textOf(recipe_->ingredients_list)))) {
        // One short ingredient settles it: with 5 needed and 4 held the recipe is dropped, so
        // `onCollect` has nothing to send, while exactly 5 passes. Null entries are skipped.
        if (item &&
            static_cast<double>(inventory.getMaterialCountInInventory(item->itemKey)) < item->amount) {
            recipe_.reset();
            return;
        }
    }
    if (_collectBtn) {
        _collectBtn->setVisible(true);
    }
}

void KingdomRevisitProgressBar::onCollect() {
    // `onCollect` is public, so it repeats the conditions of a real tap. `collecting_` turns away
    // a second call while a request is still out.
    if (isDisposed() || collecting_ || !recipe_ || !_collectBtn || !_collectBtn->visible()) {
        return;
    }
    // Set before sending, so that a handler run from inside `send` would still find the flag to
    // clear instead of leaving it stuck.
    collecting_ = true;
    enable(_collectBtn, false);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Shared by the success and the failure handler, so a failed request gives the button back
    // too.
    auto done = [this, weak] {
        if (weak.lock() && !isDisposed()) {
            collecting_ = false;
            enable(_collectBtn, true);
        }
    };
    backend::VessDataManager::instance().send(
        "crafting.startCraft",
        [done](const r51core::backend::VO::TransportVOPtr& reply) {
            done();
            onCollectReply(reply ? reply->payload : platform::amf::Value());
        },
        [done](const r51core::backend::VO::TransportVOPtr&) { done(); },
        {platform::amf::Value(static_cast<double>(UserState::instance().curCityID)),
         platform::amf::Value(backend::VO::textOf(recipe_->key)), platform::amf::Value(CHARACTER_UNLOCK),
         platform::amf::Value::null()});
}

// What the reply changes outlives the footer: the building and the tutorial hear of it either way.
void KingdomRevisitProgressBar::onCollectReply(const platform::amf::Value& payload) {
    // Dispatched before the payload is examined, so the tutorial hears of the collect even when
    // the reply carries no building.
    vess::managers::TutorialStatus::get().bus().dispatchEvent(
        vess::events::TutorialEvent(std::string(COLLECT_CRAFT)));
    const auto upgraded = payload.isObject() ? payload.get("upgradedStructureVO") : platform::amf::Value();
    if (!upgraded.isObject()) {
        return;
    }
    const auto record = backend::VO::StructureVO::from(upgraded);
    auto& buildings = managers::structures::PlayerStructureManager::instance();
    if (!record) {
        return;
    }
    // A revisit character the player never had is new to the player's buildings.
    if (auto held = buildings.getStructureById(record->structure_id)) {
        buildings.onStructureUpgraded(record, held);
    } else {
        buildings.addNewStructures({record});
    }
}

std::vector<vess::ui::TileCreationData> KingdomRevisitProgressBar::getQuestDescTileData() {
    // The factory has to be in place before the base method runs, so the assignment comes first.
    _tileClass = [] {
        return std::static_pointer_cast<vess::ui::ITile>(create<KingdomRevisitQuestDescriptionTile>());
    };
    return TiledQuestProgressBar::getQuestDescTileData();
}

int KingdomRevisitProgressBar::getCurrentQuestIndex() const {
    // Counts in craft quests, the same number each description tile compares its own index with,
    // so the footer and its tiles agree on the current step.
    return revisits().getActiveCraftQuestIndex();
}

void KingdomRevisitProgressBar::dispose() {
    // Dropping the listener first means no tap reaches `onCollect` while the base is being
    // disposed.
    collect_ = {};
    TiledQuestProgressBar::dispose();
    recipe_.reset();
}

} // namespace vess::kingdomrevisits::popup
