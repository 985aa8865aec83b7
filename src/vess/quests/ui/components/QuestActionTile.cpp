#include "vess/quests/ui/components/QuestActionTile.h"

#include <utility>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/UserQuestVO.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/quests/events/QuestEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"

namespace vess::quests::ui::components {

namespace {
constexpr double BUTTON_WIDTH = 96;
constexpr double BUTTON_HEIGHT = 36;

std::shared_ptr<platform::TextField> field(const std::string& name, double x, double y, double w,
                                           std::uint32_t color) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(name);
    tf->setTextColor(color);
    tf->setX(x);
    tf->setY(y);
    tf->setWidth(w);
    tf->setHeight(24);
    tf->setMouseEnabled(false);
    return tf;
}
} // namespace

QuestActionTile::QuestActionTile(ConstructionKey key, platform::DisplayObjectContainer* parent,
                                 std::string questTypeKey, std::string macroQuestTypeKey,
                                 std::function<void()> closeDescription)
    : UIComponentSprite(key), questTypeKey_(std::move(questTypeKey)),
      macroQuestTypeKey_(std::move(macroQuestTypeKey)), closeDescription_(std::move(closeDescription)),
      parent_(parent) {
    setName(questTypeKey_);
    build();
}

void QuestActionTile::constructed() {
    UIComponentSprite::constructed();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    click_ = showMe_->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onShowMeClicked();
        }
    });
    if (parent_ != nullptr) {
        parent_->addChild(shared_from_this());
        parent_ = nullptr;
    }
}

std::string QuestActionTile::titleText() const {
    const auto* data = managers::QuestManager::instance().questStaticData();
    const auto task = data ? data->getQuestTypeVOByKey(questTypeKey_) : nullptr;
    return task ? task->title() : questTypeKey_;
}

std::string QuestActionTile::progressText() const {
    const auto& quests = managers::QuestManager::instance();
    const auto* data = quests.questStaticData();
    const auto task = data ? data->getQuestTypeVOByKey(questTypeKey_) : nullptr;
    const auto record = quests.getUserQuestVOByQuestAndMacroQuestTypeKey(questTypeKey_, macroQuestTypeKey_);
    const unsigned threshold = task ? task->threshold : 0;
    // A skipped task counts as done, as the server will count it.
    const unsigned count = task && task->quest_skipped ? threshold : record ? record->count : 0;
    return std::to_string(count) + "/" + std::to_string(threshold);
}

void QuestActionTile::build() {
    graphics()->beginFill(0xF3E6C8, 1);
    graphics()->drawRoundRect(0, 0, WIDTH, HEIGHT, 10, 10);
    graphics()->endFill();
    title_ = field("title", 10, 6, WIDTH - BUTTON_WIDTH - 90, 0x4A2E10);
    title_->setText(titleText());
    platform::DisplayObjectContainer::addChild(title_);
    progress_ = field("progress", WIDTH - BUTTON_WIDTH - 76, 16, 60, 0x4A2E10);
    progress_->setText(progressText());
    platform::DisplayObjectContainer::addChild(progress_);

    showMe_ = std::make_shared<platform::Sprite>();
    showMe_->setName("show_me_" + questTypeKey_);
    showMe_->graphics()->beginFill(0x3F8F3A, 1);
    showMe_->graphics()->drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 10, 10);
    showMe_->graphics()->endFill();
    auto label = field("label_tf", 4, 8, BUTTON_WIDTH - 8, 0xFFFFFF);
    label->setText("Show me");
    showMe_->addChild(label);
    showMe_->setX(WIDTH - BUTTON_WIDTH - 10);
    showMe_->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    showMe_->setButtonMode(true);
    platform::DisplayObjectContainer::addChild(showMe_);
}

void QuestActionTile::onShowMeClicked() {
    // The close may dispose this row: keep what runs after it.
    auto self = shared_from_this();
    if (closeDescription_) {
        auto close = closeDescription_;
        close();
    }
    events::QuestEvent done(events::QuestEvent::SHOW_ME_COMPLETE);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(done);
}

void QuestActionTile::dispose() {
    if (isDisposed()) {
        return;
    }
    click_ = {};
    closeDescription_ = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::quests::ui::components
