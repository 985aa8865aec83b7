/*
 * Builds and runs the world map screen from two inputs, the layout list and the island types,
 * which may arrive in either order. The build waits for both, places islands, clouds and
 * background, and then finishes a showing that was asked for too early. Loads still running are
 * held in pending_ under the address of the loading object, and removing the last one marks the
 * map loaded. Leaving the screen takes the display apart but keeps the layout and the island
 * entities for the next showing, while a reset gives up the instance and destroys the islands.
 */
#include "vess/screens/map/WorldMap.h"

#include <algorithm>
#include <cmath>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "platform/gpu/Stage.h"
#include "r51core/assets/loading/AssetContent.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/islands/IslandThumbEntity.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/worldengine/WorldObjectRenderer.h"
#include "vess/worldengine/collision/HitTestHandler.h"
#include "vess/worldengine/display/WorldBackgroundTiles.h"

namespace vess::screens::map {

namespace {

using worldengine::WorldObjectRenderer;

// Shared by all map instances. A map copies the pointer when it is made, so setting another source
// later does not change a map that already exists.
std::shared_ptr<IMapEntitySource>& source() {
    static std::shared_ptr<IMapEntitySource> s;
    return s;
}

constexpr const char* FIRST_KINGDOM_TUTORIAL = "qel_kingdom_quest_3";
constexpr const char* FIRST_KINGDOM_QUEST_1 = "qel_kingdom_quest_1";
constexpr const char* FIRST_KINGDOM_QUEST_2 = "qel_kingdom_quest_2";
// Points the player at the first kingdom on the map.
constexpr const char* FIRST_KINGDOM_HIGHLIGHT = "highlight_qel_key";

} // namespace

void WorldMap::setEntitySource(std::shared_ptr<IMapEntitySource> s) {
    source() = std::move(s);
}

const std::shared_ptr<IMapEntitySource>& WorldMap::entitySource() {
    return source();
}

std::shared_ptr<WorldMap> WorldMap::makeInstance(Token token) {
    return std::make_shared<WorldMap>(token, source());
}

bool WorldMap::exists() {
    return isInstantiated();
}

// The local pointer keeps the released map alive while it is taken apart. Without an instance
// there is nothing to do, and the source is not told.
void WorldMap::reset() {
    auto map = release();
    if (!map) {
        return;
    }
    // Listeners go before the islands are destroyed, so no late event can count down a load and
    // mark this map loaded.
    map->dropPendingLoads();
    for (auto& [key, island] : map->islandObjs_) {
        island->destroy();
    }
    map->islandObjs_.clear();
    map->disposeFakeIslands();
    map->orderedIslands_.clear();
    map->hitTest_.reset();
    map->hiddenIslandData_.clear();
    // The timer's callback would start another build on the emptied map. 0 means that no timer is
    // set.
    if (map->retry_ != 0) {
        platform::MainLoop::instance().cancel(map->retry_);
        map->retry_ = 0;
    }
    // The source is told last, when the islands are destroyed and the tables are empty.
    if (map->source_) {
        map->source_->onWorldMapReset();
    }
}

std::string WorldMap::getWorldObjectAssetURL(const std::string& key) {
    // The $OS$ and $SCALE$ markers stay in the text as they are: "clouds" gives the background
    // folder followed by "clouds/$OS$/$SCALE$/".
    return std::string(WorldObjectRenderer::WORLD_BACKGROUND_FOLDER) + key + "/$OS$/$SCALE$/";
}

std::string WorldMap::getWorldObjectJXRAssetURL(const std::string& key) {
    return std::string(WorldObjectRenderer::WORLD_BACKGROUND_FOLDER) + key + "/jxr/$SCALE$/";
}

// The scale is read from source_ because `s` has been moved from by then, so source_ must stay
// declared before scaleFactor_. Without a source the factor is 1.
WorldMap::WorldMap(Token, std::shared_ptr<IMapEntitySource> s)
    : WorldScreen({SCREEN_TYPE, false, false}, MIN_SCALE, MAX_SCALE), source_(std::move(s)),
      scaleFactor_(source_ ? source_->layoutScale() : 1) {}

WorldMap::~WorldMap() {
    *alive_ = false;
    // The listeners capture `this`, so they are dropped before the other members go.
    pending_.clear();
    if (retry_ != 0) {
        platform::MainLoop::instance().cancel(retry_);
    }
}

void WorldMap::loadWorldLayout() {
    layoutDescriptor_ = datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(LAYOUT_URL);
    // Both load callbacks test this weak pointer before they touch `this`, so an answer that comes
    // after the map is gone is ignored.
    std::weak_ptr<bool> alive = alive_;
    // Captured by value, so the content is asked for with the same descriptor that was loaded,
    // even if layoutDescriptor_ has been replaced meanwhile.
    auto descriptor = layoutDescriptor_;
    r51core::assets::AssetsLoaderManager::instance().getSingleAsset(
        descriptor,
        [this, alive, descriptor](platform::Event*) {
            if (alive.expired()) {
                return;
            }
            const auto content = r51core::assets::AssetsLoaderManager::instance().getContent(descriptor);
            // A load that succeeds with something other than XML, or with no content, is handled
            // as a failed one.
            if (content.kind != r51core::assets::AssetContent::Kind::Xml || !content.value) {
                onLayoutFailed();
                return;
            }
            setLayout(WorldLayoutReader::read(*content.as<platform::XmlNode>()));
        },
        [this, alive](platform::Event*) {
            if (!alive.expired()) {
                onLayoutFailed();
            }
        });
}

// layoutXML_ is left as it was, so a build waiting for the first layout goes on retrying.
void WorldMap::onLayoutFailed() {
    platform::trace("WorldMap: the world layout failed to load");
    backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
}

void WorldMap::setLayout(std::vector<WorldLayoutElement> elements) {
    layoutXML_ = std::move(elements);
    // A second layout replaces the list, but the callback must be appended just once or the
    // default zoom and position would be applied twice.
    if (!shownCallbackAdded_) {
        shownCallbackAdded_ = true;
        appendOnShownCBF(this, &WorldMap::defaultSetupOnLoad, SHOWN_PRIORITY);
    }
}

// Keeps the type list as well as the entities: refreshIslandPositions takes a non-empty list as
// the sign that this step has run.
void WorldMap::createIslands(const IslandTypes& islandTypes) {
    islandTypes_ = islandTypes;
    for (const auto& type : islandTypes) {
        if (!type || !type->key || !source_) {
            continue;
        }
        if (auto island = source_->createIslandEntity(type)) {
            // With a duplicate key, or on a second call, the new entity takes the slot and the
            // earlier one is destroyed. When the source makes no entity, the slot keeps what it
            // had.
            auto& slot = islandObjs_[*type->key];
            if (slot) {
                slot->destroy();
            }
            slot = island;
        }
    }
}

WorldMap::IslandPtr WorldMap::getIslandEntity(const std::string& key) const {
    // The loadFakeIslands switch decides which table answers, so in that mode a key without a
    // placed thumbnail gives null even if its real island exists.
    const auto& table = loadFakeIslands ? fakeIslands_ : islandObjs_;
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

void WorldMap::refreshIslandPositions() {
    // A layout with no elements counts as present, but an empty type list does not.
    if (!layoutXML_ || islandTypes_.empty()) {
        // One timer at a time: further calls while it is set return without adding another.
        if (retry_ == 0) {
            std::weak_ptr<bool> alive = alive_;
            retry_ = platform::MainLoop::instance().callAfter(BUILD_RETRY_MS, [this, alive] {
                if (alive.expired()) {
                    return;
                }
                // Cleared before the call, otherwise the next attempt would take the timer as
                // still set and never schedule another.
                retry_ = 0;
                refreshIslandPositions();
            });
        }
        return;
    }
    // The lists are filled again from the layout below, so a second build without this would hold
    // its clouds twice.
    orderedIslands_.clear();
    bgClouds_.clear();
    fgClouds_.clear();
    hitTest_ = std::make_unique<worldengine::collision::HitTestHandler>(getContainer());

    if (!background_) {
        background_ = worldengine::display::WorldBackgroundTiles::create();
        // Index 0 puts the background behind everything else in the container.
        getContainer()->addChildAt(background_, 0);
        // The address is only a key and is never dereferenced. loadDone must be given the same
        // one.
        const void* key = background_.get();
        if (!background_->loaded()) {
            pending_[key] = background_->addEventListener(
                worldengine::display::WorldBackgroundTiles::COMPLETE, [this, key](platform::Event&) {
                    realignBackground();
                    loadDone(key);
                });
        } else {
            realignBackground();
        }
    }

    // Clouds are gathered first and sorted into layers after the loop, because the lowest island
    // layer is not known until the whole layout has been read.
    RendererList clouds;
    for (const auto& e : *layoutXML_) {
        if (e.isCloud()) {
            auto cloud = WorldObjectRenderer::create(nullptr);
            cloud->setLayerIndex(e.layer);
            cloud->setPosition(e.x, e.y);
            // Dividing by 100.0 keeps the fraction: 50 gives 0.5, where whole-number division
            // would give 0.
            cloud->setAlpha(e.alpha / 100.0);
            cloud->setDimensionsFromXML(e.width, e.height);
            cloud->initialize(e.type, getWorldObjectAssetURL("clouds"));
            clouds.push_back(cloud);
        } else if (e.name == WorldLayoutReader::COMING_SOON) {
            // The banner takes scaled coordinates, unlike clouds and islands, which get layout
            // units: x 200 at a factor of 0.5 becomes 100. The position is stored because the
            // banner is usually created later, in postSwitchTo.
            comingSoonPosition_ = {e.x * scaleFactor_, e.y * scaleFactor_};
            if (comingSoon_) {
                comingSoon_->setX(comingSoonPosition_.x);
                comingSoon_->setY(comingSoonPosition_.y);
            }
        } else if (e.name == WorldLayoutReader::DOCUMENT) {
            // Kept in layout units; the code that uses the map size multiplies it by scaleFactor_.
            mapWidth_ = platform::toInt32(e.width);
            mapHeight_ = platform::toInt32(e.height);
        } else if (source_ && source_->canShowIsland(e.name)) {
            placeIsland(e.name, e);
        } else {
            // Keeps the whole element so that unHideIsland can place the island later without
            // reading the layout again.
            hiddenIslandData_[e.name] = e;
        }
    }
    // All clouds share one folder: the sort by folder keeps the layout order.
    for (const auto& cloud : clouds) {
        (cloud->layerIndex() <= islandMinLayerIndex_ ? bgClouds_ : fgClouds_).push_back(cloud);
    }
    // Must be set before postSwitchTo is called, which would otherwise start the build again.
    displayStillLoaded_ = true;
    if (callbackOnDisplayLoads_) {
        callbackOnDisplayLoads_ = false;
        postSwitchTo();
    }
}

void WorldMap::placeIsland(const std::string& key, const WorldLayoutElement& element) {
    const auto found = islandObjs_.find(key);
    auto island = found == islandObjs_.end() ? nullptr : found->second;
    // Needs an entity made by createIslands; a layout name without one is skipped.
    if (!island || !island->entity()) {
        return;
    }
    // Reached only when the real island exists too. A thumbnail does not join orderedIslands_, so
    // the loops over that list pass it by.
    if (loadFakeIslands) {
        placeFakeIsland(key, element);
        return;
    }
    auto entity = island->entity();
    // unHideIsland can place an island that is already listed, and it must not appear twice.
    if (std::find(orderedIslands_.begin(), orderedIslands_.end(), island) == orderedIslands_.end()) {
        orderedIslands_.push_back(island);
    }
    const void* pendingKey = entity.get();
    // A weak pointer, so the listener does not keep alive the island whose entity it listens to.
    std::weak_ptr<IMapIsland> weak = island;
    pending_[pendingKey] =
        entity->addEventListener(entities::WorldObjectEntity::ENTITY_READY, [this, weak](platform::Event&) {
            if (auto i = weak.lock()) {
                onIslandReady(i);
            }
        });
    entity->setLayerIndex(element.layer);
    // Comes after the listener is added, because attaching can itself report the entity ready and
    // that report would be missed.
    entity->setScreen(this, false);
    if (const auto& r = entity->renderer()) {
        r->setPosition(element.x, element.y);
        r->setSmoothingSetting(WorldObjectRenderer::SMOOTHING_OFF);
    }
    islandMinLayerIndex_ = std::min(islandMinLayerIndex_, element.layer);
}

namespace {

// A thumbnail as the map's island: the flat picture has no zeppelin and nothing of its own to
// destroy beyond its entity.
class FakeMapIsland final : public IMapIsland {
public:
    explicit FakeMapIsland(std::shared_ptr<entities::entityTypes::islands::IslandThumbEntity> thumb)
        : thumb_(std::move(thumb)) {}
    [[nodiscard]] std::shared_ptr<entities::WorldObjectEntity> entity() const override { return thumb_; }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandType() const override {
        return thumb_->type();
    }
    void addZeppelinToWorldView() override {}
    void destroy() override { thumb_->destroy(); }

private:
    std::shared_ptr<entities::entityTypes::islands::IslandThumbEntity> thumb_;
};

// Used for both width and height of a thumbnail; the element's own size is not read.
constexpr double FAKE_ISLAND_SIZE = 625;

} // namespace

void WorldMap::placeFakeIsland(const std::string& key, const WorldLayoutElement& element) {
    // The thumbnail entity is built from an XML node, so the numbers are written back as text:
    // 12.5 becomes "12.500000".
    platform::XmlNode node("element");
    node.setAttribute("name", key);
    node.setAttribute("x", std::to_string(element.x));
    node.setAttribute("y", std::to_string(element.y));
    node.setAttribute("layer", std::to_string(element.layer));
    auto thumb = std::make_shared<entities::entityTypes::islands::IslandThumbEntity>(key, std::move(node));
    const void* pendingKey = thumb.get();
    // A thumbnail only counts down its load here; unlike onIslandReady, this places no buildings.
    pending_[pendingKey] =
        thumb->addEventListener(entities::WorldObjectEntity::ENTITY_READY,
                                [this, pendingKey](platform::Event&) { loadDone(pendingKey); });
    thumb->setLayerIndex(element.layer);
    thumb->setScreen(this, false);
    if (const auto& r = thumb->renderer()) {
        r->setPosition(element.x, element.y);
        r->setDimensionsFromXML(FAKE_ISLAND_SIZE, FAKE_ISLAND_SIZE);
    }
    islandMinLayerIndex_ = std::min(islandMinLayerIndex_, element.layer);
    if (auto earlier = fakeIslands_.find(key); earlier != fakeIslands_.end()) {
        earlier->second->destroy();
    }
    fakeIslands_[key] = std::make_shared<FakeMapIsland>(std::move(thumb));
}

void WorldMap::disposeFakeIslands() {
    for (const auto& [key, fake] : fakeIslands_) {
        fake->destroy();
    }
    fakeIslands_.clear();
}

// Handles an island's first ready report. A report without a pending entry has been dealt with
// already, or was dropped when the map was left.
void WorldMap::onIslandReady(const IslandPtr& island) {
    auto entity = island->entity();
    if (!entity) {
        return;
    }
    const void* key = entity.get();
    // The listener goes first: attaching the island again reports it ready again.
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        return;
    }
    // Moved out rather than destroyed, since the handler is still running from it. The entry is
    // gone before setScreen, so the repeated report stops at the check above.
    auto held = std::move(it->second);
    pending_.erase(it);
    entity->setScreen(this, false);
    // Must come before the check for an empty table, since it can add loads. If the last island
    // has one building still loading, the count goes from 1 to 0 and back to 1, and the map is not
    // marked loaded yet.
    placeBuildings(island);
    held = {};
    if (pending_.empty()) {
        markLoaded();
    }
}

void WorldMap::placeBuildings(const IslandPtr& island) {
    auto entity = island->entity();
    const auto& ir = entity ? entity->renderer() : nullptr;
    if (!ir || !island->islandType() || !island->islandType()->key || !source_) {
        return;
    }
    // Only the island's renderer is registered for touches here, not those of its buildings.
    if (hitTest_) {
        hitTest_->registerRenderer(ir);
    }
    const std::string key = *island->islandType()->key;
    const bool completed = source_->isIslandCompleted(key);
    for (const auto& building : source_->structuresOfIsland(key)) {
        if (!building || building->exemptFromRendering() || !building->entity()) {
            continue;
        }
        auto b = building->entity();
        b->setScreen(this, false);
        building->toggleCharStructure(completed);
        const auto& br = b->renderer();
        if (!br) {
            continue;
        }
        // A building takes the island's position and scale unchanged, with no offset of its own,
        // so the two line up only if the island's renderer has its final values by now.
        br->setX(ir->x());
        br->setY(ir->y());
        br->setScaleX(ir->scaleX());
        br->setScaleY(ir->scaleY());
        // Smoothing is turned off once the picture is there; a building still loading gets it from
        // the listener and holds back the loaded mark until then.
        if (br->isLoaded()) {
            br->setSmoothingSetting(WorldObjectRenderer::SMOOTHING_OFF);
        } else {
            watchBuilding(br);
        }
    }
}

void WorldMap::watchBuilding(const RendererPtr& renderer) {
    const void* key = renderer.get();
    // A renderer that is already watched keeps its single entry and is counted once.
    if (pending_.count(key) != 0) {
        return;
    }
    std::weak_ptr<WorldObjectRenderer> weak = renderer;
    pending_[key] = renderer->addEventListener(
        WorldObjectRenderer::ASSET_FULLY_LOADED, [this, weak, key](platform::Event&) {
            if (auto r = weak.lock()) {
                r->setSmoothingSetting(WorldObjectRenderer::SMOOTHING_OFF);
            }
            // Runs even when the renderer is gone, otherwise its entry would keep the map from
            // being marked loaded.
            loadDone(key);
        });
}

// Counts off one load. An unknown key does nothing, so a load counted twice cannot mark the map
// loaded again.
void WorldMap::loadDone(const void* key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        return;
    }
    // Kept until the dispatch that brought us here has returned.
    auto held = std::move(it->second);
    pending_.erase(it);
    if (pending_.empty()) {
        markLoaded();
    }
}

// Empties the table without calling markLoaded: a map being left or reset must not become loaded
// through it.
void WorldMap::dropPendingLoads() {
    if (!pending_.empty()) {
        platform::trace("WorldMap: left with " + std::to_string(pending_.size()) +
                        " loads pending; their listeners and counts are dropped");
    }
    pending_.clear();
}

void WorldMap::unHideIsland(const std::string& key) {
    const auto it = hiddenIslandData_.find(key);
    if (it == hiddenIslandData_.end()) {
        return;
    }
    // The table keeps its entry, so getHiddenIslandElementInfoByKey still finds the island after
    // it has been shown.
    const WorldLayoutElement element = it->second;
    placeIsland(key, element);
    // Buildings are placed at once, without waiting for the ready event. If that event comes
    // later, onIslandReady places them again at the island's position of that moment.
    if (auto island = getIslandEntity(key)) {
        placeBuildings(island);
    }
}

// Null for an unknown key. The pointer leads into the map's own table, so it must not be kept past
// a reset.
const WorldLayoutElement* WorldMap::getHiddenIslandElementInfoByKey(const std::string& key) const {
    const auto it = hiddenIslandData_.find(key);
    return it == hiddenIslandData_.end() ? nullptr : &it->second;
}

// Can run more than once in a showing, for example when an island is unhidden later and its loads
// finish.
void WorldMap::markLoaded() {
    // Loops over a copy, so the iteration stays valid if a call changes orderedIslands_.
    for (const auto& island : std::vector<IslandPtr>(orderedIslands_)) {
        island->addZeppelinToWorldView();
    }
    setIsLoaded(true);
    calculateScale();
    auto& tutorial = vess::managers::TutorialStatus::get();
    // Goes on only if the first tutorial has been played and the kingdom one has not.
    if (tutorial.isTutorialPlayed(FIRST_KINGDOM_TUTORIAL) || !tutorial.isFirstTutorialPlayed()) {
        return;
    }
    if (tutorial.isReady()) {
        startFirstKingdomTutorial();
        return;
    }
    // Held by the map: a map that goes before the definitions are in starts nothing.
    tutorialReady_ = tutorial.bus().addEventListener(
        std::string(vess::events::TutorialEvent::TUTORIAL_MANAGER_READY), [this](platform::Event&) {
            tutorialReady_.reset();
            startFirstKingdomTutorial();
        });
}

void WorldMap::startFirstKingdomTutorial() {
    auto& tutorial = vess::managers::TutorialStatus::get();
    const auto story = quests::managers::QuestManager::instance().getActiveStoryQuestForKingdom(
        quests::managers::QuestStaticData::FIRST_KINGDOM, {"normal"});
    const std::string storyKey = story ? backend::VO::textOf(story->key) : std::string();
    // A player whose story is past the tutorial's three quests has nothing left to be shown there.
    if (story && storyKey != FIRST_KINGDOM_QUEST_1 && storyKey != FIRST_KINGDOM_QUEST_2 &&
        storyKey != FIRST_KINGDOM_TUTORIAL) {
        // Once this is marked, markLoaded returns early and the quest is not looked up again.
        tutorial.forceMarkTutorialPlayed(FIRST_KINGDOM_TUTORIAL);
        tutorial.forceMarkTutorialPlayed(FIRST_KINGDOM_QUEST_2);
        return;
    }
    (void)tutorial.tryLaunchingTutorial(FIRST_KINGDOM_HIGHLIGHT);
}

void WorldMap::calculateScale() {
    // The minimum zoom is the fixed MIN_SCALE; nothing is worked out from the stage or the map
    // size.
    setMinScale(MIN_SCALE);
    setIsLoaded(true);
    flattenContent(true);
}

void WorldMap::flattenContent(bool on) {
    flattenLayer(CONTENT_OBJECT, on);
}

void WorldMap::flattenLayer(int type, bool on) {
    if (auto* holder = getRendererSprite(type)) {
        on ? holder->flatten() : holder->unflatten();
    }
}

bool WorldMap::defaultSetupOnLoad() {
    // The zoom is set first because it may move the container, whose position is read next. Only
    // the corrected y is used; x stays where it is.
    setZoomTo(minScale());
    const platform::Point p = getCorrectedPosition(getContainer()->x(), getContainer()->y());
    setContainerAt(getContainer()->x(), p.y, 0);
    return true;
}

void WorldMap::postSwitchTo() {
    if (!displayStillLoaded_) {
        refreshIslandPositions();
        if (!displayStillLoaded_) {
            // The showing runs once, when the build has happened.
            callbackOnDisplayLoads_ = true;
            return;
        }
    }
    // A copy is sorted, so bgClouds_ keeps its order, and the stable sort leaves clouds of one
    // layer in layout order. Foreground clouds are added in layout order without sorting.
    auto sorted = bgClouds_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const RendererPtr& a, const RendererPtr& b) {
        return a->layerIndex() < b->layerIndex();
    });
    addWorldObjects(sorted, BACKGROUND_OBJECT, true);
    addWorldObjects(fgClouds_, FOREGROUND_OBJECT, true);
    cloudListeners_.clear();
    for (const auto* list : {&bgClouds_, &fgClouds_}) {
        const int layer = list == &bgClouds_ ? BACKGROUND_OBJECT : FOREGROUND_OBJECT;
        for (const auto& cloud : *list) {
            if (!cloud->isLoaded()) {
                // The layers are flattened below while some clouds may still be loading, so each
                // late cloud has its layer flattened again when its asset arrives.
                cloudListeners_.push_back(
                    cloud->addEventListener(WorldObjectRenderer::ASSET_LOADED,
                                            [this, layer](platform::Event&) { flattenLayer(layer, true); }));
            }
        }
    }
    flattenLayer(BACKGROUND_OBJECT, true);
    flattenLayer(FOREGROUND_OBJECT, true);
    WorldScreen::postSwitchTo();
    // With nothing pending, no load is left to trigger this, so it is done here.
    if (pending_.empty()) {
        markLoaded();
    }
    if (source_) {
        comingSoon_ = source_->createComingSoonBanner();
    }
    if (comingSoon_) {
        comingSoon_->setX(comingSoonPosition_.x);
        comingSoon_->setY(comingSoonPosition_.y);
        addWorldObject(comingSoon_, OVERLAY_OBJECT);
    }
}

void WorldMap::preSwitchFrom(SwitchCallback callback) {
    if (hitTest_) {
        hitTest_->dispose();
        hitTest_.reset();
    }
    dropPendingLoads();
    // A build that finishes after the map was left must not run the showing.
    callbackOnDisplayLoads_ = false;
    if (source_) {
        // The buildings and islands are only detached, not destroyed, because the next showing
        // attaches the same entities again.
        for (const auto& island : orderedIslands_) {
            if (island->islandType() && island->islandType()->key) {
                for (const auto& building : source_->structuresOfIsland(*island->islandType()->key)) {
                    if (building && !building->exemptFromRendering() && building->entity()) {
                        building->entity()->setScreen(nullptr, false);
                    }
                }
            }
            if (auto e = island->entity()) {
                e->setScreen(nullptr, false);
            }
        }
    }
    // Dropped before the clouds are disposed, so none of them can flatten a layer that is being
    // emptied.
    cloudListeners_.clear();
    removeAllWorldObject(BACKGROUND_OBJECT);
    removeAllWorldObject(FOREGROUND_OBJECT);
    for (auto* list : {&bgClouds_, &fgClouds_}) {
        for (const auto& cloud : *list) {
            cloud->dispose();
        }
        list->clear();
    }
    WorldScreen::preSwitchFrom(std::move(callback));
    // Makes the next postSwitchTo build again, which it must, as the clouds, background and hit
    // test are thrown away here.
    displayStillLoaded_ = false;
    if (background_) {
        background_->removeFromParent();
        background_->dispose();
        // Null makes the next build create a new background instead of using the disposed one.
        background_ = nullptr;
    }
    if (comingSoon_) {
        removeWorldObject(comingSoon_, OVERLAY_OBJECT);
        comingSoon_->dispose();
        comingSoon_ = nullptr;
    }
    disposeFakeIslands();
}

void WorldMap::touched(const platform::gpu::Touch& touch) {
    // There is no hit test before the first build or after leaving, and touches are then ignored.
    if (hitTest_) {
        hitTest_->handleTouch(touch);
    }
}

void WorldMap::rollOver(const platform::gpu::Touch& touch) {
    if (hitTest_) {
        hitTest_->handleRollOver(touch);
    }
}

platform::Point WorldMap::getCorrectedPosition(double, double y) {
    const double w = mapWidth_ * scaleFactor_;
    const double h = mapHeight_ * scaleFactor_;
    const double appW = common::GpuAppSize::width();
    const double appH = common::GpuAppSize::height();
    // The x passed in is ignored and the map is centred: a width of 1024 in a view of 1000 gives
    // -12.
    const double x = std::trunc((appW - w) / 2);
    // For a map 768 high in a view of 700, y is held between -68 and 0, so -100 becomes -68. A map
    // shorter than the view gets a low bound of 0, which pins y to 0 and keeps the clamp bounds in
    // order.
    const double low = std::min(0.0, std::trunc(appH - h));
    return {x, std::clamp(y, low, 0.0)};
}

void WorldMap::onPan() {
    // The base class goes first, since the realignment reads the container's position after the
    // pan.
    WorldScreen::onPan();
    realignBackground();
}

void WorldMap::handleScreenResize(platform::Event* event) {
    WorldScreen::handleScreenResize(event);
    realignBackground();
}

void WorldMap::realignBackground() {
    if (!background_) {
        return;
    }
    // The background is a child of the container, so the opposite x cancels the sideways shift: at
    // a container x of -12 it gets 12. Its y is left alone and it scrolls with the map.
    background_->setX(-getContainer()->x());
    const auto* gpuStage = stage();
    const double viewWidth = gpuStage != nullptr ? gpuStage->stageWidth() : common::GpuAppSize::width();
    // Rounded up so that a fractional height leaves no gap at the bottom: 767.5 becomes 768.
    background_->setSize(viewWidth, std::ceil(mapHeight_ * scaleFactor_));
}

// Listeners and hit test go before the base class disposes the screen. The island entities are not
// destroyed here; reset does that.
void WorldMap::dispose() {
    dropPendingLoads();
    hitTest_.reset();
    WorldScreen::dispose();
}

} // namespace vess::screens::map
