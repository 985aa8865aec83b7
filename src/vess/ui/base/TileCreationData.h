#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/amf/Value.h"

namespace vess::ui {

class ITile;

// One tile of a sheet before it exists: the kind that makes it and the data it renders. Screens
// build one per tile, in display order. The kind is typed to ITile, so only tiles can be made.
struct TileCreationData {
    using TileClass = std::function<std::shared_ptr<ITile>()>;

    TileCreationData() = default;
    TileCreationData(TileClass tileClass, platform::amf::Value data)
        : tileClass(std::move(tileClass)), data(std::move(data)) {}

    TileClass tileClass;
    platform::amf::Value data;
};

} // namespace vess::ui
