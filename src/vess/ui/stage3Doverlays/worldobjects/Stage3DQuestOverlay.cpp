/*
 * Shows a macro quest's picture inside a symbol above a world object. The symbol comes through
 * renderObject and the quest through setMacroQuest, in either order; both lead to loadPicture, and
 * the picture is attached only if the symbol is there when the load ends. A request counter,
 * shared by loadPicture and dispose, makes the answer to an older load fall away.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DQuestOverlay.h"

#include "assets/data/AssetObject.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/gpu/Image.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {
double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}
} // namespace

Stage3DQuestOverlay::Stage3DQuestOverlay(ConstructionKey key, entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    setPriority(1);
    requestSymbol(datatypes::VessAssetDescriptorEnum::QUEST_OVERLAY_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::QUEST_OVERLAY_ASSET.path);
}

void Stage3DQuestOverlay::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Stage3DQuestOverlay::moveBy(double dx, double dy) {
    setX(x() + dx);
    setY(y() + dy);
}

void Stage3DQuestOverlay::playUnlockAnimation(std::function<void()> onComplete) {
    // Nothing to open: a quest's picture is not a lock.
    if (onComplete) {
        onComplete();
    }
}

// Until the static quest tables are built a quest is not remembered, so it has to be given again
// later.
void Stage3DQuestOverlay::setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> quest) {
    const auto* tables = quests::managers::QuestManager::instance().questStaticData();
    if (!quest || tables == nullptr || !tables->tablesBuilt()) {
        return;
    }
    // The static record of the quest: the picture is the table's.
    std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> record =
        tables->getMacroQuestTypeVOByKey(backend::VO::textOf(quest->key));
    if (!record) {
        record = quest;
    }
    if (!macroQuest_) {
        macroQuest_ = record;
        loadPicture();
        return;
    }
    // Quests are compared by key, not by pointer, so the same quest given twice does not load its
    // picture again.
    if (rootObj() && backend::VO::textOf(macroQuest_->key) != backend::VO::textOf(record->key)) {
        macroQuest_ = record;
        loadPicture();
    }
}

std::string Stage3DQuestOverlay::pictureUrl() const {
    const auto* tables = quests::managers::QuestManager::instance().questStaticData();
    if (!macroQuest_ || tables == nullptr) {
        return {};
    }
    // image_url is looked up among the table's overlay icons; a name without an icon gives an
    // empty string, which loadPicture takes as nothing to load.
    return tables->getQuestOverlayIcon(backend::VO::textOf(macroQuest_->image_url)).value_or("");
}

void Stage3DQuestOverlay::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    const auto& symbol = rootObj();
    // A symbol of 120 x 80 goes to (-60, -80), which puts the middle of its bottom edge on the
    // overlay's origin.
    symbol->setX(-symbol->width() / 2);
    symbol->setY(-symbol->height());
    if (macroQuest_) {
        loadPicture();
    }
}

void Stage3DQuestOverlay::loadPicture() {
    const std::string url = pictureUrl();
    if (url.empty()) {
        return;
    }
    // Each load takes the next number. If quest A was load 1 and quest B is load 2, A's late
    // picture finds request_ at 2 and is dropped, so it cannot replace B's.
    const auto request = ++request_;
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    OverlayPictures::load(url, [weak, request](const std::shared_ptr<platform::gpu::Image>& image) {
        auto self = std::static_pointer_cast<Stage3DQuestOverlay>(weak.lock());
        // A picture before the symbol is dropped: the symbol's arrival asks for it again.
        if (!self || self->isDisposed() || !self->rootObj() || request != self->request_ || !image) {
            return;
        }
        self->clearPicture();
        // With a UI scale of 1.5 the side is 150, whatever the picture's own proportions.
        const double side = PICTURE_SIZE * uiScale();
        image->setWidth(side);
        image->setHeight(side);
        image->setX(0);
        image->setY(0);
        self->rootObj()->addChild(image);
        self->picture_ = image;
    });
}

void Stage3DQuestOverlay::clearPicture() {
    if (!picture_) {
        return;
    }
    // Detached before it is disposed, so that the symbol is not left holding a disposed child.
    if (auto* parent = picture_->parent()) {
        parent->removeChild(picture_.get());
    }
    picture_->dispose();
    picture_.reset();
}

void Stage3DQuestOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    ++request_;
    clearPicture();
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
