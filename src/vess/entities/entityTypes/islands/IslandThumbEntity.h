#pragma once

#include <memory>
#include <string>

#include "platform/codec/XmlNode.h"
#include "vess/entities/entityTypes/islands/IslandEntity.h"

namespace vess::entities::entityTypes::islands {

// An island drawn as a flat picture while the world map shows thumbnail islands: no controller,
// no click handler, taps pass through it. A new picture renderer on every attachment; the world
// map disposes those renderers itself when it is left.
class IslandThumbEntity final : public IslandEntity {
public:
    // The island record of `islandKey` from the island registry; `element` is its layout element.
    IslandThumbEntity(const std::string& islandKey, platform::XmlNode element);

    void setScreen(screens::WorldScreen* screen, bool zoomed = false) override;
    bool handleClick(const HitObject&, const platform::Point* = nullptr) override { return true; }
    [[nodiscard]] const platform::XmlNode& element() const { return _element; }

private:
    void onThumbLoaded(platform::Event& e);

    std::string islandKey_;
    platform::XmlNode _element;
};

} // namespace vess::entities::entityTypes::islands
