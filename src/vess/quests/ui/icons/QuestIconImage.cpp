#include "vess/quests/ui/icons/QuestIconImage.h"

#include <algorithm>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::quests::ui::icons {

QuestIconImage::QuestIconImage(ConstructionKey key, std::string macroQuestKey, std::string islandKey)
    : BaseIconImage(key), macroQuestKey_(std::move(macroQuestKey)), islandKey_(std::move(islandKey)) {}

void QuestIconImage::addAssetsRequired() {
    BaseIconImage::addAssetsRequired();
    auto plate = std::make_shared<platform::Shape>();
    plate->graphics()->beginFill(0xE8DCC0);
    plate->graphics()->drawCircle(SIZE / 2, SIZE / 2, SIZE / 2);
    plate->graphics()->endFill();
    plate->graphics()->beginFill(plateColour());
    plate->graphics()->drawCircle(SIZE / 2, SIZE / 2, SIZE / 2 - 5);
    plate->graphics()->endFill();
    platform::Sprite::addChild(plate);
}

void QuestIconImage::loadImage() {
    const auto* tables = managers::QuestManager::instance().questStaticData();
    if (tables == nullptr) {
        return;
    }
    const auto url = !macroQuestKey_.empty() ? tables->getIconUrlForMacroQuest(macroQuestKey_)
                                             : tables->getQuestBookIconUrlForKingdom(islandKey_);
    if (url) {
        loadFromURL(*url);
    }
}

void QuestIconImage::onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp) {
    if (bmp && bmp->width() > 0 && bmp->height() > 0) {
        // Inside the plate, centred, never scaled up.
        const double scale = std::min(1.0, (SIZE - 12) / std::max(bmp->width(), bmp->height()));
        bmp->setScaleX(bmp->scaleX() * scale);
        bmp->setScaleY(bmp->scaleY() * scale);
        bmp->setX((SIZE - bmp->width()) / 2);
        bmp->setY((SIZE - bmp->height()) / 2);
    }
    if (bmp) {
        platform::Sprite::addChild(bmp);
    }
    if (onComplete) {
        onComplete(bmp);
    }
}

} // namespace vess::quests::ui::icons
