/*
 * Builds a tile for one hub building that shows either its score against the next bound or an
 * upgrade button. render stores the record, createUI fills the downloaded art from it, and a tap
 * on the button ends in onUpgrade, which works out the earned level again before asking the
 * building to upgrade. The building's level comes from the player's structures and its thresholds
 * from the island manager, so both are looked up by the record's structure key.
 */
#include "vess/ui/tiles/DavaveHouseUpgradeTile.h"

#include <algorithm>

#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

namespace {

using managers::DavaveIslandManager;
using managers::structures::PlayerStructureManager;

constexpr const char* TROPHY = "davave_trophy";

void logMissing(const char* what) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 std::string("DavaveHouseUpgradeTile: the art has no \"") + what + "\"");
}

// Returns a reference into the manager's dictionary, or to a static empty list for an unknown key,
// so the result never refers to a temporary.
const std::vector<std::string>& thresholdsOf(const std::string& key) {
    static const std::vector<std::string> none;
    const auto& dict = DavaveIslandManager::instance().davaveIslandStructureDict();
    const auto found = dict.find(key);
    return found == dict.end() ? none : found->second.threshold_list;
}

// The building's level, none when the player has no such building.
std::optional<int> levelOf(const std::string& key) {
    auto& buildings = PlayerStructureManager::instance();
    // No value and 0 differ: a building the player lacks gives no value, while one whose type is
    // not found counts as level 0.
    if (!buildings.getStructureByBaseId(key)) {
        return std::nullopt;
    }
    const auto type = buildings.getStructureTypeByBaseKey(key);
    return type ? static_cast<int>(type->level) : 0;
}

} // namespace

DavaveHouseUpgradeTile::DavaveHouseUpgradeTile(ConstructionKey key) : UITile(key) {}

std::string DavaveHouseUpgradeTile::scoreText(const std::vector<std::string>& thresholds, int level,
                                              int score) {
    // The list holds two entries per level, and the bound is the second of the level's pair. Level
    // 2 reads index 3, so a score of 30 with "50" there gives "30/50". Level 0 gives index -1 and
    // shows the bare score, as does a level past the end.
    const long position = 2L * level - 1;
    if (position >= 0 && position < static_cast<long>(thresholds.size())) {
        const std::string& bound = thresholds[static_cast<std::size_t>(position)];
        const double value = std::atof(bound.c_str());
        // atof yields 0 for text that is not a number, so such a bound is left out too.
        if (!bound.empty() && value != 0) {
            return std::to_string(score) + "/" + platform::amf::Value(value).asString();
        }
    }
    return std::to_string(score);
}

bool DavaveHouseUpgradeTile::isReady(const std::vector<std::string>& thresholds, int level, int score) {
    // Strictly greater: a score that earns level 3 is ready at level 2, but not at level 3.
    return DavaveIslandManager::calculateUpgradeEligibleLevel(thresholds, score) > level;
}

void DavaveHouseUpgradeTile::render(const datatypes::DavaveStructureUpgradeData& data) {
    // Stored before the base render, since createUI builds from this record and not from the key
    // passed on.
    record_ = data;
    UITile::render(platform::amf::Value(data.structureKey));
}

void DavaveHouseUpgradeTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::davaveUpgradeTile());
}

void DavaveHouseUpgradeTile::createUI() {
    art_ = getClipAsset(datatypes::VessAssetDescriptorEnum::davaveUpgradeTile(), nullptr, false);
    // Without art or record the base build still runs, only with no content added here.
    if (!art_ || !record_) {
        if (!art_) {
            logMissing("UpgradeTile");
        }
        UITile::createUI();
        return;
    }
    art_->gotoAndStop(1);
    const auto& texts = r51core::managers::I18nManager::instance();
    // 1.
    const std::string& key = record_->structureKey;
    const int score = record_->stuctureScore;
    const auto level = levelOf(key);
    const auto& thresholds = thresholdsOf(key);
    // 2.
    title_ = GameText::createFromChild(art_.get(), "building_title");
    thumbHolder_ = art_->getChildByName("building_thumb");
    scoreBox_ = art_->getChildByName("score_container");
    if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scoreBox_)) {
        score_ = GameText::createFromChild(box.get(), "score_value");
    }
    upgradeButton_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("upgrade_button"));
    // Both the tile and its art must let their children take taps, or the nested button would get
    // none.
    setMouseChildren(true);
    art_->setMouseChildren(true);
    if (upgradeButton_) {
        // The callback does not keep the tile alive; lock() holds it just for the length of a tap,
        // and a tap after disposal does nothing.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        auto label =
            VessButton::convertToButton(upgradeButton_, "tf_upgrade", texts.getGenericText("UPGRADE"), true,
                                        [this, weak](platform::Event&) {
                                            if (auto self = weak.lock(); self && !isDisposed()) {
                                                onUpgrade();
                                            }
                                        });
        if (label) {
            // Dividing by the scale gives the width in the button's own units, in which its label
            // is laid out: 200 wide at scale 2 leaves 100. The floor of 1e-9 avoids a division by
            // zero.
            const double room = upgradeButton_->width() / std::max(upgradeButton_->scaleX(), 1e-9);
            GameText::shrinkTextSizeToWidth(*label, room - 10 * scaleFactor);
        }
        VessButton::enableButton(upgradeButton_);
    } else {
        logMissing("upgrade_button");
    }
    // 3. A building the player does not have shows its score and no button.
    const bool ready = level && isReady(thresholds, *level, score);
    if (upgradeButton_) {
        // Button and score box take turns: exactly one of them is visible when both are in the
        // art.
        upgradeButton_->setVisible(ready);
    }
    if (scoreBox_) {
        scoreBox_->setVisible(!ready);
    }
    // 5.
    const bool trophy = key == TROPHY;
    if (title_) {
        title_->setText(trophy ? texts.getGenericText("COMING_SOON_NEW") : record_->stuctureName);
    } else {
        logMissing("building_title");
    }
    if (score_) {
        // The trophy shows a "coming soon" title and a blank score. For a building the player
        // lacks, level 0 gives the score without a bound.
        score_->setText(trophy ? std::string() : scoreText(thresholds, level.value_or(0), score));
        if (scoreBox_) {
            GameText::shrinkTextSizeToHeight(*score_,
                                             scoreBox_->height() / std::max(scoreBox_->scaleY(), 1e-9));
            const double boxWidth = scoreBox_->width() / std::max(scoreBox_->scaleX(), 1e-9);
            // Centred after the shrinking, because that can change the text's width: a text 40
            // wide in a box of 100 goes to x 30.
            score_->setX((boxWidth - score_->width()) / 2);
        }
    } else {
        logMissing("score_value");
    }
    // 4.
    loadImage();
    // 6.
    addChild(art_);
    // Sizes are kept without the global scale factor and measured once the texts are set.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;
    UITile::createUI();
}

void DavaveHouseUpgradeTile::loadImage() {
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(thumbHolder_);
    if (!holder || !record_) {
        if (!holder) {
            logMissing("building_thumb");
        }
        return;
    }
    // The picture becomes a child of the holder, so its room is given in the holder's unscaled
    // units.
    const double w = holder->width() / std::max(holder->scaleX(), 1e-9);
    const double h = holder->height() / std::max(holder->scaleY(), 1e-9);
    thumb_ = managers::util::LoadImageUtil::loadImage(record_->structureURL, nullptr, holder, w, h, nullptr,
                                                      nullptr, r51core::ui::Layout::NO_BORDER);
}

void DavaveHouseUpgradeTile::onUpgrade() {
    if (!record_) {
        return;
    }
    // A copy, so the key stays valid even if the upgrade leads to the record being reset.
    const std::string key = record_->structureKey;
    auto building = PlayerStructureManager::instance().getStructureByBaseId(key);
    const auto& thresholds = thresholdsOf(key);
    // A list that is not made of pairs cannot say which level a score earns.
    if (!building || thresholds.size() % 2 != 0) {
        return;
    }
    const int earned = DavaveIslandManager::calculateUpgradeEligibleLevel(thresholds, record_->stuctureScore);
    // The level is read again at the tap, so a tap after the level is reached does nothing.
    // Several levels can be gained at once: at level 1 with level 3 earned, a single call asks for
    // 3.
    if (levelOf(key).value_or(0) < earned) {
        building->upgradeStructure(earned, key);
    }
}

void DavaveHouseUpgradeTile::dispose() {
    if (isDisposed()) {
        return;
    }
    UITile::dispose();
    // With the record gone, onUpgrade and loadImage return early if they are still called.
    record_.reset();
    art_.reset();
    upgradeButton_.reset();
    scoreBox_.reset();
    thumbHolder_.reset();
    title_.reset();
    score_.reset();
    thumb_.reset();
}

} // namespace vess::ui
