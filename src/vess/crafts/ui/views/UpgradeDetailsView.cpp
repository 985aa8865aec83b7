/*
 * Builds the page for upgrading one building and carries the upgrade out. refresh turns the
 * popup's data into three linked records (base type, owned structure, level record), and the row,
 * costs, rewards and banner text all read from these. Data and art can come in either order, so
 * writeBanner and applyRewards run from both paths and do nothing until what they need exists.
 * refreshCount sums the gems and arms the output tile, whose click leads to onUpgrade; that either
 * sends the upgrade now or leaves it with PendingStructureUpgrade until the right kingdom is
 * shown.
 */
#include "vess/crafts/ui/views/UpgradeDetailsView.h"

#include <utility>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/crafts/ui/tiles/UpgradeOutputTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/PendingStructureUpgrade.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::crafts::ui::views {

namespace {
using r51core::ui::Align;
using vess::managers::islands::UserIslandManager;
using vess::managers::records::RecordItemLists;
using vess::managers::structures::PlayerStructureManager;

std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

std::shared_ptr<r51core::ui::CustomTextField> field(const std::shared_ptr<platform::Sprite>& clip,
                                                    const char* name, const std::string& text) {
    return vess::ui::GameText::createFromChild(clip.get(), name, text);
}
} // namespace

UpgradeDetailsView::UpgradeDetailsView(ConstructionKey key) : DetailsViewBase(key) {}

// --- the page data -----------------------------------------------------------------------------

void UpgradeDetailsView::refresh() {
    // Without popup data the method ends after the base refresh, and the records, texts and tiles
    // keep what an earlier refresh gave them.
    DetailsViewBase::refresh();
    auto request = data_.as<vess::ui::popups::PopupViewData>();
    if (!request) {
        return;
    }
    auto record = request->data.as<CraftPageRecord>();
    structureBaseTypeVO_ = record ? record->structure : nullptr;
    if (!structureBaseTypeVO_ && !request->type.empty()) {
        // The building's own upgrade action names only its base key.
        structureBaseTypeVO_ =
            vess::managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
                request->type);
    }
    // The entity is looked up by the base key, and the level record only when an entity was found.
    // A building the player does not own therefore leaves both null, and a non-null
    // structureEntity_ implies a base type.
    structureEntity_ = structureBaseTypeVO_ ? PlayerStructureManager::instance().getStructureByBaseId(
                                                  backend::VO::textOf(structureBaseTypeVO_->key))
                                            : nullptr;
    // The level of the record the structure manager holds for the building.
    structureTypeVO_ = structureEntity_ ? PlayerStructureManager::instance().getStructureTypeByBaseKey(
                                              backend::VO::textOf(structureBaseTypeVO_->key))
                                        : nullptr;
    setCraftType(request->type);
    // A record at level 4 gives "4" and "5"; with no level record the page reads as going from 0
    // to 1.
    const std::string level = structureTypeVO_ ? std::to_string(structureTypeVO_->level) : "0";
    const std::string next = structureTypeVO_ ? std::to_string(structureTypeVO_->level + 1) : "1";
    // The page's own title stands second and is empty here: an empty part takes no blank of its own,
    // or the player would read two blanks after the first word.
    std::string description;
    // Parts are joined with one blank between them, and the order of the words is fixed here, not
    // taken from the locale. At level 4 the tail reads level, 4, TO, level, 5, with the three
    // words translated.
    for (const auto& part :
         {generic("UPGRADE"), getTitle(), generic("level"), level, generic("TO"), generic("level"), next}) {
        if (!part.empty()) {
            description += (description.empty() ? "" : " ") + part;
        }
    }
    setDescription(description);
    // The tiles come after the record look-ups because getRequirements and refreshOutputTile read
    // structureTypeVO_, and would still see the former building if called sooner.
    showTiles();
    // Data given after the art: the bar and the banner made then take this building now.
    applyRewards();
    writeBanner();
}

// --- the assets --------------------------------------------------------------------------------

void UpgradeDetailsView::addAssetsRequired() {
    // The banner's art is queued along with the base class's own assets. The output tile is also
    // refreshed here, which does nothing while no level record is known.
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::energyDiscountBanner());
    DetailsViewBase::addAssetsRequired();
    refreshOutputTile();
}

void UpgradeDetailsView::onAssetsArrived() {
    DetailsViewBase::onAssetsArrived();
    energyDiscountBanner_ =
        getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::energyDiscountBanner(), nullptr, false);
    if (!energyDiscountBanner_) {
        return;
    }
    // The fields are created empty and filled by writeBanner, so the same code writes the texts
    // whether the data or the art came first.
    bannerCount_ = field(energyDiscountBanner_, "count_tf", "");
    bannerLabel_ = field(energyDiscountBanner_, "label_tf", "");
    bannerTitle_ = field(energyDiscountBanner_, "title_tf", "");
    // The width is taken before any text is written, as it is the limit the title is later shrunk
    // to. Measuring after a write could take the text's own size for the room available.
    bannerTitleWidth_ = bannerTitle_ ? bannerTitle_->width() : 0;
    writeBanner();
    addChild(energyDiscountBanner_);
}

void UpgradeDetailsView::writeBanner() {
    if (!energyDiscountBanner_) {
        return;
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    if (bannerCount_) {
        bannerCount_->setText(
            std::to_string(vess::managers::RuleManager::instance().getUpgradeEnergyReductionValue()));
    }
    if (bannerLabel_) {
        bannerLabel_->setText(texts.getTextByKeyAndGroup(ENERGY_LABEL_KEY, TEXT_GROUP));
    }
    if (bannerTitle_) {
        auto variables = platform::amf::Value::object();
        // Without a base type the name variable is set to an empty string, so the title can be
        // written before the building is known.
        variables.set("LOC_NAME",
                      platform::amf::Value(structureBaseTypeVO_ ? structureBaseTypeVO_->text_title_s()
                                                                : std::string()));
        bannerTitle_->setText(texts.getTextByKeyAndGroup(ENERGY_TITLE_KEY, TEXT_GROUP, variables));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*bannerTitle_, bannerTitleWidth_);
        // Centring follows the shrinking, since a smaller text size can change the height that is
        // being centred.
        Align::alignToClip(bannerTitle_.get(), energyDiscountBanner_->getChildByName("bg_mc").get(),
                           Align::CENTER_Y);
    }
}

void UpgradeDetailsView::updateLayout() {
    // The base layout goes first because the banner is placed from the paper's position, and the
    // description is then corrected against the banner.
    DetailsViewBase::updateLayout();
    if (!energyDiscountBanner_ || !paperOverlayBG_) {
        return;
    }
    Align::alignTo(energyDiscountBanner_.get(), viewBounds_, Align::CENTER_X);
    energyDiscountBanner_->setY(paperOverlayBG_->y());
    const double bannerTop = energyDiscountBanner_->y();
    // The description moves up only when it would run into the banner. With y 50, height 100 and a
    // banner top of 120, its bottom is at 150, so y becomes 20 and the bottom meets the banner.
    if (descriptionClip_ && descriptionClip_->y() + descriptionClip_->height() > bannerTop) {
        descriptionClip_->setY(bannerTop - descriptionClip_->height());
    }
}

platform::Rectangle UpgradeDetailsView::rowBand(const platform::Rectangle& band) const {
    if (!energyDiscountBanner_) {
        return band;
    }
    // Below the banner, which stands at the paper's top.
    const double bannerHeight = energyDiscountBanner_->height();
    // A band at y 100 with height 300 under a banner 80 high becomes y 180 with height 220. A
    // banner taller than the band gives height 0, never a negative one.
    return {band.x, band.y + bannerHeight, band.width, std::max(0.0, band.height - bannerHeight)};
}

// --- the row and the costs ---------------------------------------------------------------------

void UpgradeDetailsView::refreshOutputTile() {
    if (!structureTypeVO_) {
        return;
    }
    // The tile is made once and reused, so a later refresh only hands it the new level record
    // before it is appended to the row.
    if (!outputTile_) {
        outputTile_ = r51core::assets::WaitingForAssetsSprite::create<tiles::UpgradeOutputTile>();
    }
    outputTile_->setTileData(nullptr, structureTypeVO_);
    appendToRow(outputTile_);
}

void UpgradeDetailsView::setRequirements(const std::optional<ItemAmount::List>& requirements) {
    // The base call comes first so that the loop reaches the tiles present in tiles_ after the new
    // requirements were set.
    DetailsViewBase::setRequirements(requirements);
    for (const auto& tile : tiles_) {
        tile->setOutputStructureBaseTypeVO(structureBaseTypeVO_);
    }
}

void UpgradeDetailsView::createRewardsFooter() {
    DetailsViewBase::createRewardsFooter();
    applyRewards();
}

void UpgradeDetailsView::applyRewards() {
    // Called both when the footer is created and when data is refreshed; whichever comes second
    // finds the bar and the level record and fills it.
    if (rewardsBar_ && structureTypeVO_) {
        rewardsBar_->setItems(RecordItemLists::structureLevelRewards(*structureTypeVO_));
    }
}

void UpgradeDetailsView::refreshCount() {
    // The sum starts from zero on each call, so repeated refreshes do not pile up: tiles asking 0,
    // 5 and 12 gems give 17. It is stored even when there is no output tile yet, because onUpgrade
    // reads it.
    goldRequired_ = 0;
    for (const auto& tile : tiles_) {
        goldRequired_ += tile->goldRequired();
    }
    if (!outputTile_) {
        return;
    }
    // The tile keeps this callback and may call it after the page is gone. The weak pointer is
    // locked before any member is touched, and a disposed page answers false without trying the
    // upgrade.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto upgrade = [this, weak] {
        auto self = weak.lock();
        return self && !isDisposed() && onUpgrade();
    };
    outputTile_->setDetails(upgrade, upgrade, goldRequired_);
}

std::string UpgradeDetailsView::getActiveCraftRecipeKey() const {
    return structureTypeVO_ ? backend::VO::textOf(structureTypeVO_->key) : std::string();
}

std::optional<std::string> UpgradeDetailsView::islandKey() const {
    // No base type answers nullopt, which differs from a building whose island key is an empty
    // text.
    if (!structureBaseTypeVO_) {
        return std::nullopt;
    }
    return backend::VO::textOf(structureBaseTypeVO_->island_key);
}

std::optional<DetailsViewBase::ItemAmount::List> UpgradeDetailsView::getRequirements() const {
    if (!structureTypeVO_) {
        return std::nullopt;
    }
    return RecordItemLists::structureLevelRequirements(*structureTypeVO_);
}

// --- upgrading ---------------------------------------------------------------------------------

bool UpgradeDetailsView::onUpgrade() {
    if (!structureEntity_) {
        return false;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Funds are checked before anything closes, so a false answer leaves the page open and sends
    // nothing. The callback guards against a page disposed while the funds popup was up.
    if (!UserState::instance().checkFunds(goldRequired_, true, [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onFundsPopupClosed();
            }
        })) {
        return false;
    }
    // What the upgrade needs outlives the page, which closes now.
    const std::uint32_t structureId = structureEntity_->structureId();
    const std::int32_t gold = goldRequired_;
    const std::string kingdom =
        structureBaseTypeVO_ ? backend::VO::textOf(structureBaseTypeVO_->island_key) : "";
    // The callback captures plain values and no this, and onStructureUpgrade is static, so it can
    // run after the page has been destroyed.
    auto send = [structureId, gold] {
        (void)PlayerStructureManager::instance().startStructureUpgrade(structureId, gold,
                                                                       &onStructureUpgrade);
    };
    r51core::popups::PopupManager::instance().killActivePopups();
    auto& islands = UserIslandManager::instance();
    const auto& active = islands.getActiveIsland();
    auto& pending = PendingStructureUpgrade::instance();
    if (!active || *active != kingdom) {
        // The wait is registered before the switch is asked for, so a view change during that call
        // already finds it.
        pending.waitForIsland(kingdom, std::move(send));
        // A refused switch never brings the island view: nothing is remembered for later. The hub
        // answers false too while it waits for its refresh, and switches after it; the time-out
        // ends that wait if the switch never comes.
        if (!islands.switchToIslandView(kingdom) && kingdom != UserIslandManager::DAVAVE) {
            pending.cancel();
        }
        return true;
    }
    // The building's kingdom is already active, so an older wait is dropped first and cannot send
    // a second upgrade later.
    pending.cancel();
    if (pending.viewMode() == UserIslandManager::GAME_ISLAND_VIEW) {
        send();
    }
    return true;
}

void UpgradeDetailsView::onFundsPopupClosed() {
    // Redraws the tile after the funds popup closes; the page itself stays as it was.
    if (outputTile_) {
        outputTile_->refresh();
    }
}

void UpgradeDetailsView::onStructureUpgrade() {
    r51core::popups::PopupManager::instance().killActivePopups();
}

// --- disposal ----------------------------------------------------------------------------------

void UpgradeDetailsView::dispose() {
    if (isDisposed()) {
        return;
    }
    // The records go first, so look-ups made during the base disposal find no building. The banner
    // is held until the base has finished with its children.
    structureBaseTypeVO_.reset();
    structureEntity_.reset();
    structureTypeVO_.reset();
    DetailsViewBase::dispose();
    energyDiscountBanner_.reset();
    bannerCount_.reset();
    bannerLabel_.reset();
    bannerTitle_.reset();
}

} // namespace vess::crafts::ui::views
