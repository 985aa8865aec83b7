/*
 * Loads an island's art from a path built from its type record and, on the world map, replaces the
 * name drawn in that art with a localised label. After each load the base class announces the art,
 * then takeNamePlace notes where the drawn name stands, and addLocalisedName uses that point. The
 * order matters, since without a noted point no label is made. The label is a separate renderer on
 * the world map's overlay layer, and this class keeps a reference to it so that it is made once.
 */
#include "vess/entities/entityTypes/islands/IslandRenderer.h"

#include <algorithm>
#include <cctype>

#include "assets/data/AssetObject.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/gpu/Sprite.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "vess/entities/entityTypes/islands/IslandNameRenderer.h"
#include "vess/screens/WorldScreen.h"
#include "vess/worldengine/loaders/IslandObjectAssetLoader.h"

namespace vess::entities::entityTypes::islands {

// The base class is initialised before the members, so pathFor reads typevo before it is moved
// into _typevo.
IslandRenderer::IslandRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, TypePtr typevo,
                               bool zoomed)
    : WorldObjectRenderer(key, entity, pathFor(typevo.get(), zoomed)), _typevo(std::move(typevo)),
      _zoomed(zoomed) {
    loadEmptyConstructionPath_ = true;
    setName(std::string(NAME_PREFIX) + (_typevo ? backend::VO::textOf(_typevo->key) : std::string()));
}

IslandRenderer::~IslandRenderer() = default;

std::string IslandRenderer::pathFor(const backend::VO::IslandTypeVO* type, bool zoomed) {
    if (type == nullptr) {
        return {};
    }
    return backend::VO::assetPath(ISLANDS_FOLDER, type->asset_key,
                                  zoomed ? "/$OS$/$SCALE$/" : "/$OS$/thumb_$SCALE$/", "IslandTypeVO",
                                  "asset_key");
}

std::string IslandRenderer::getPath() const {
    return pathFor(_typevo.get(), _zoomed);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> IslandRenderer::createLoader() {
    return std::make_shared<worldengine::loaders::IslandObjectAssetLoader>(true, true, true);
}

void IslandRenderer::changeVo(TypePtr typevo) {
    _typevo = std::move(typevo);
    loadFromUrl(getPath());
}

void IslandRenderer::onAssetLoaded() {
    WorldObjectRenderer::onAssetLoaded();
    // The base call announces the load, and a listener may have disposed the island by now.
    if (isDisposed()) {
        return;
    }
    takeNamePlace();
    addLocalisedName();
}

void IslandRenderer::takeNamePlace() {
    const auto& root = rootObj();
    if (!root) {
        return;
    }
    if (auto name = root->getChildByName(ISLAND_NAME)) {
        // The middle of the drawn name is kept, not its corner: x = 40 with a width of 100 gives
        // 90. It has to be read before the name is removed below.
        _islandNamePosition = platform::Point{name->x() + name->width() / 2, name->y() + name->height() / 2};
    }
    if (auto centre = root->getChildByName(CENTER_POINT)) {
        root->removeChild(centre.get());
        if (auto name = root->getChildByName(ISLAND_NAME)) {
            root->removeChild(name.get());
        }
        // "AssetsLoaded" came first, and the world map flattens the island (and may flatten its
        // content layer) while it is announced: bake those again, or the name plate just taken
        // away stays in their cached drawing. Innermost first, since each bake draws its children.
        for (platform::gpu::DisplayObject* p = this; p != nullptr; p = p->parent()) {
            if (auto* sprite = dynamic_cast<platform::gpu::Sprite*>(p); sprite && sprite->isFlattened()) {
                sprite->flatten();
            }
        }
    }
}

void IslandRenderer::addLocalisedName() {
    const auto& locale = r51core::Game::getFlashVars().get("appLocale");
    if (locale.isNullish()) {
        return;
    }
    // Lower case makes the comparison below ignore case, so "en_US" counts as "en_us".
    std::string lower = locale.asString();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "en_us" || _nameRenderer || !_islandNamePosition || !_typevo) {
        return;
    }
    screens::WorldScreen* worldMap = nullptr;
    // Climbs from the nearest parent outwards. Screens of other types are passed over, and the
    // first world map or island map met decides.
    for (auto* p = parent(); p != nullptr; p = p->parent()) {
        auto* s = dynamic_cast<screens::WorldScreen*>(p);
        if (s == nullptr) {
            continue;
        }
        const std::string& type = s->type().type;
        if (type == WORLD_MAP_SCREEN) {
            worldMap = s;
            break;
        }
        if (type.rfind(ISLAND_SCREEN_PREFIX, 0) == 0 || type == FRIEND_ISLAND_SCREEN) {
            return; // an island map: no label there
        }
    }
    if (worldMap == nullptr) {
        return;
    }
    const std::string text = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        backend::VO::textOf(_typevo->key), NAMES_GROUP);
    // The label lives in another layer than the art, so the point goes through global coordinates
    // into the overlay's own.
    const platform::Point global = localToGlobal(*_islandNamePosition);
    const auto at = worldMap->globalToLocalForLayer(screens::WorldScreen::OVERLAY_OBJECT, global);
    // Without a place on the overlay nothing is created, and _nameRenderer stays null, so a later
    // load can try again.
    if (!at) {
        return;
    }
    _nameRenderer = IslandNameRenderer::make(text);
    _nameRenderer->setX(at->x);
    _nameRenderer->setY(at->y);
    worldMap->addWorldObject(_nameRenderer, screens::WorldScreen::OVERLAY_OBJECT);
}

void IslandRenderer::dispose() {
    if (isDisposed()) {
        return;
    }
    // The label stays with the world map's overlay layer, which disposes it.
    _nameRenderer.reset();
    WorldObjectRenderer::dispose();
}

} // namespace vess::entities::entityTypes::islands
