/*
 * Drives the unlock of one scene from its static data, looked up once by name in the constructor.
 * The base view's hooks read that data for the preview, the title, the description and the craft
 * tile, and the craft tile step also stores the recipe that startCraft later opens. An unlock
 * request goes to the backend once, and its success answer records the scene, closes the popups,
 * schedules the announcement and then posts the story. The scene may be null, so each hook that
 * reads it checks first.
 */
#include "vess/ui/popups/views/SceneUnlockView.h"

#include <utility>

#include "assets/utils/TimeWindowUtils.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/popups/components/ScenePreview.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::ui::popups {

namespace {
// The flag exists only so that its initializer runs at static initialization and registers the
// class under its qualified name.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneUnlockView>(SceneUnlockView::QUALIFIED_NAME, {});
    return true;
}();

using backend::VO::textOf;

std::string sceneText(const char* key, const std::string& title) {
    platform::amf::Value variables = platform::amf::Value::object();
    variables.set("scene", platform::amf::Value(title));
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "scenes", variables);
}
} // namespace

// The lookup reads sceneName_ after the name has been moved into it, which holds because
// sceneName_ is declared before sceneVO_ in the class. Reordering those two members would look up
// an unset name.
SceneUnlockView::SceneUnlockView(ConstructionKey key, std::string sceneName, std::function<void()> onClose)
    : UnlockViewBase(key, std::move(onClose)), sceneName_(std::move(sceneName)),
      sceneVO_(managers::hog::HogStaticDataManager::instance().getSceneVO(sceneName_)) {}

std::shared_ptr<BasePreview> SceneUnlockView::getUnlockPreviewHolder() {
    if (!sceneVO_) {
        platform::trace("SceneUnlockView: no scene \"" + sceneName_ + "\"; no preview");
        return nullptr;
    }
    return r51core::assets::WaitingForAssetsSprite::create<ScenePreview>(sceneVO_);
}

std::shared_ptr<vess::ui::UITile> SceneUnlockView::getCraftUnlockTile() {
    const auto material = sceneVO_ ? sceneVO_->crafting_material_requirement : nullptr;
    if (!material) {
        platform::trace("SceneUnlockView: scene \"" + sceneName_ +
                        "\" has no crafting material; no craft tile");
        return nullptr;
    }
    // Kept in the member because startCraft opens this same recipe; until this runs and finds one,
    // startCraft does nothing.
    recipe_ = crafts::managers::CraftManager::instance().getCraftForMaterial(textOf(material->key));
    if (!recipe_) {
        // The tile unlocks without a recipe; it only has nothing to craft.
        platform::trace("SceneUnlockView: no recipe makes \"" + textOf(material->key) + "\"");
    }
    return makeCraftUnlockTile(recipe_);
}

// One unit of the material is enough. A missing scene, or a scene without a material, counts as
// not met, so the description falls back to the PART3 text.
bool SceneUnlockView::checkRequirementsMet() const {
    const auto material = sceneVO_ ? sceneVO_->crafting_material_requirement : nullptr;
    return material &&
           managers::UserInventoryManager::instance().getMaterialCountInInventory(textOf(material->key)) >= 1;
}

std::string SceneUnlockView::getTextTitle() const {
    return sceneVO_ ? sceneVO_->title() : std::string();
}

std::string SceneUnlockView::getDescription() const {
    return sceneText(checkRequirementsMet() ? "SCENE_UNLOCK_TEXT_PART1" : "SCENE_UNLOCK_TEXT_PART3",
                     getTextTitle());
}

void SceneUnlockView::onRequestUnlock(platform::Event*) {
    // A second tap while a request is under way must not send another unlock.
    if (unlockPending_) {
        return;
    }
    unlockPending_ = true;
    disableButtons();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Builds both callbacks from one body: answer(true) handles success and answer(false) failure.
    // The weak pointer travels along because the answer can arrive after the view is gone.
    auto answer = [this, weak](bool success) {
        return [this, weak, success](const r51core::backend::VO::TransportVOPtr&) {
            // The lock comes first, since isDisposed() reads the view itself and may only run
            // while the view still exists.
            if (!weak.lock() || isDisposed()) {
                return;
            }
            if (success) {
                onUnlockSuccess();
            } else {
                onCraftingActionFail();
            }
        };
    };
    backend::VessDataManager::instance().send(backend::ServiceEnum::UNLOCK_SCENE, answer(true), answer(false),
                                              {platform::amf::Value(sceneName_)});
}

void SceneUnlockView::startCraft(platform::Event*) {
    if (!recipe_) {
        return;
    }
    r51core::popups::PopupManager::instance().killActivePopups();
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string("details_page_view"), "location_unlock", crafts::ui::CraftPageRecord::of(recipe_));
}

// Static and fed by name alone, so it can run in a later frame without the view.
void SceneUnlockView::announceSceneUnlocked(const std::string& sceneName) {
    audio::AudioManager::instance().CreateAndPlay(UNLOCK_SOUND, "sound");
    events::hog::SceneUnlockEvent unlocked(events::hog::SceneUnlockEvent::SCENE_UNLOCKED, sceneName);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(unlocked);
}

void SceneUnlockView::onUnlockSuccess() {
    // Member writes belong before killActivePopups, which can destroy this view.
    unlockPending_ = false;
    // The view goes with the popups: what follows holds copies, not the view.
    const std::string name = sceneName_;
    // Shares ownership of the scene data, which the story post still needs after the popups close.
    const auto scene = sceneVO_;
    managers::hog::HogMasteryManager::instance().addUnlockedScene(name);
    r51core::popups::PopupManager::instance().killActivePopups();
    // The lambda captures the copied name and not the view, so it stays valid however late the
    // window comes.
    assets::utils::TimeWindowUtils::registerForTimeWindow([name] { announceSceneUnlocked(name); });
    // Without scene data only the story is dropped; the unlock is already recorded and its
    // announcement scheduled.
    if (!scene) {
        return;
    }
    // The kingdom is reached in two steps: the scene's location names a structure type, and that
    // type's island_key names the island whose title goes into the post.
    const auto building =
        managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
            textOf(scene->location));
    const auto kingdom =
        building
            ? managers::islands::UserIslandManager::instance().getIslandInfo(textOf(building->island_key))
            : nullptr;
    if (!building || !kingdom) {
        // A post without its kingdom's title would read wrong: the unlock stands, the story is skipped.
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     "SceneUnlockView: no kingdom for the unlocked scene " + name +
                                         ", no story post");
        return;
    }
    vaz::VazPostManager::instance().vazSceneUnlocked(scene->title(), name, kingdom->text_title());
}

void SceneUnlockView::dispose() {
    // Released before the base tears down, so the callback is already empty during the base's
    // dispose.
    closeFunction_ = nullptr;
    UnlockViewBase::dispose();
}

} // namespace vess::ui::popups
