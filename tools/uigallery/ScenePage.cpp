/*
 * Shows a generated hidden-object scene under a row of item tiles and a mini map, and lets four
 * listed objects be found by tapping. The tiles and the map are built at once, while the camera
 * and the tap listener follow when the scene has loaded. A tap is traced from the touched node up
 * to a listed object, which then starts its found animation towards its tile and leaves the list.
 * The callbacks share one static state, which the build creates and the tear-down drops last.
 */
#include "ScenePage.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/data/AssetObject.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TouchEvent.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/screens/HogScreen.h"
#include "vess/ui/hog/SceneObjectListLayout.h"

namespace uigallery {

namespace {

using r51core::assets::WaitingForAssetsSprite;

// A generated scene: "backdrop", two decorations, then apple0 ... hat7.
constexpr const char* SCENE = "qel_cottage_location_silhouette";
// Must match the names of the scene root's children exactly. The third entry is also the one whose
// tile is made special.
const std::vector<std::string> OBJECTS = {"apple0", "bell1", "candle2", "dice3"};
constexpr double ROW_HEIGHT = 60;

// The scene HUD of the page: the row of tiles, 60 points high, that the camera stays under.
struct PageHud : vess::HOG::helper::ICameraSurround {
    // Where a tile says its special object's time ran out.
    platform::EventDispatcher target;
    std::shared_ptr<vess::ui::hog::SceneObjectListLayout> list;
    std::shared_ptr<vess::HOG::ui::ZoomQuadrantMiniMap> miniMap;
    [[nodiscard]] bool hasHud() const override { return true; }
    [[nodiscard]] double getHudHeight() override { return ROW_HEIGHT; }
    void resizeHandler() override {}
    void setSelectedMiniMapRegion(std::int32_t region) override {
        if (miniMap) {
            miniMap->setSelectedRegion(region);
        }
    }
    void cullItemsInRegion(std::int32_t) override {}
    std::shared_ptr<platform::DisplayObject> findSlotWithItemName(const std::string& name) const {
        auto* tile = list ? list->findSlotWithItemName(name) : nullptr;
        return tile != nullptr ? tile->shared_from_this() : nullptr;
    }
};

// The camera keeps a plain pointer to `hud`. Members are destroyed in reverse order, so `hud`
// stands first to outlive the camera.
struct State {
    std::shared_ptr<PageHud> hud = std::make_shared<PageHud>();
    std::shared_ptr<vess::screens::HogScreen> screen;
    std::shared_ptr<vess::HOG::helper::HogScene> scene;
    std::unique_ptr<vess::HOG::helper::BasePinchZoomHelper> camera;
    platform::ListenerHandle taps;
    int finds = 0;
};
std::unique_ptr<State> state;

// The direct child of the scene's root under a touch, if it is one of the listed objects.
std::shared_ptr<platform::gpu::DisplayObject>
objectUnder(const std::shared_ptr<platform::gpu::DisplayObject>& hit) {
    auto root = state->scene->rootObj();
    std::shared_ptr<platform::gpu::DisplayObject> node = hit;
    const platform::gpu::DisplayObjectContainer* rootBox = root.get();
    // Climbs until the node's parent is the scene's root: a hit on a picture inside "apple0" ends
    // at "apple0". A null hit, or a node outside the root, ends without a parent and gives null.
    while (node && node->parent() != nullptr && node->parent() != rootBox) {
        auto* parent = node->parent();
        node = parent->shared_from_this();
    }
    if (!node || node->parent() == nullptr) {
        return nullptr;
    }
    for (const auto& name : OBJECTS) {
        if (node->name() == name) {
            return node;
        }
    }
    return nullptr;
}

// Reads `state->scene`, which is assigned when `HogScene::create` returns, so it has to run after
// that.
void onSceneReady() {
    state->screen->changeSceneSprite(state->scene);
    // The page's camera only fits the scene; its taps are the page's own, below.
    state->camera =
        std::make_unique<vess::HOG::helper::BasePinchZoomHelper>(state->scene, -1, -1, state->hud.get());
    state->camera->initScene();
    state->taps = state->scene->addEventListener(platform::gpu::TouchEvent::TOUCH, [](platform::Event& e) {
        auto& touch = static_cast<platform::gpu::TouchEvent&>(e);
        // Only the end of a touch counts as a tap; its beginning and its moves are ignored.
        auto ended = touch.getTouch(state->scene.get(), platform::gpu::TouchPhase::Ended);
        if (!ended) {
            return;
        }
        auto object = objectUnder(ended->target.lock());
        if (!object) {
            return;
        }
        // The tile is looked up as the animation's goal while the list still holds the name, so
        // the item is removed afterwards. The first find passes 1, the next 2.
        vess::HOG::effects::FoundObjectAnimator::start(
            object, ++state->finds, 1, {state->hud->findSlotWithItemName(object->name()), {}});
        state->hud->list->removeItem(object->name());
    });
}

} // namespace

void buildScenePage(platform::Sprite& root, const std::shared_ptr<platform::gpu::Sprite>& gpuRoot) {
    state = std::make_unique<State>();

    // The callback reaches the list through `state`, so the list is stored there before
    // `populateLayout` is called. All items are added before the loop over the tiles, which
    // animates only those that received one.
    auto list = WaitingForAssetsSprite::create<vess::ui::hog::SceneObjectListLayout>([] {
        for (const auto& name : OBJECTS) {
            state->hud->list->addItem({name});
        }
        for (const auto& tile : state->hud->list->tiles()) {
            if (tile->hasItems()) {
                tile->animIn();
            }
        }
        // The third object is special for 20 s.
        if (auto* tile = state->hud->list->findSlotWithItemName(OBJECTS[2])) {
            tile->makeObjectTileSpecial(true, 20, 20);
        }
    });
    state->hud->list = list;
    list->setRun(nullptr, &state->hud->target);
    // The row lays its tiles out leftwards and upwards from its own place.
    list->setX(590);
    list->setY(52);
    root.addChild(list);
    list->populateLayout();

    auto miniMap = WaitingForAssetsSprite::create<vess::HOG::ui::ZoomQuadrantMiniMap>();
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(miniMap);
    root.addChild(holder);
    state->hud->miniMap = miniMap;
    miniMap->setSelectedRegion(1);
    miniMap->addTickToTileOfRegion(3);

    state->screen = std::make_shared<vess::screens::HogScreen>();
    state->screen->setParentDOC(gpuRoot);
    // A failed load only prints a line: the tiles and the map stay up, with no camera and no taps.
    state->scene = vess::HOG::helper::HogScene::create(
        std::string(SCENE) + "/", [](const auto&) { onSceneReady(); },
        [] { std::fprintf(stderr, "vess-uigallery: the scene %s did not load\n", SCENE); });
}

void disposeScenePage() {
    if (!state) {
        return;
    }
    // The listener goes first, since its handler uses the scene, the list and `state`, all of
    // which are taken down below.
    state->taps.remove();
    // There is no camera when the page is closed before its scene has loaded.
    if (state->camera) {
        state->camera->dispose();
        state->camera.reset();
    }
    state->hud->list->dispose();
    state->hud->miniMap->dispose();
    state->screen->dispose();
    state.reset();
}

} // namespace uigallery
