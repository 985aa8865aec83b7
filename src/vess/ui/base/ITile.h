#pragma once

#include "platform/amf/Value.h"
#include "vess/ui/base/ISpriteHolder.h"

namespace platform {
class EventDispatcher;
}

namespace vess::ui {

// One cell of a tile sheet: made with no arguments by its creation record's kind, told its sheet and
// index, then given its data.
class ITile : public ISpriteHolder {
public:
    virtual void render(const platform::amf::Value& data) = 0;
    virtual void refresh() = 0;
    virtual void onRemove() = 0;
    virtual void dispose() = 0;
    [[nodiscard]] virtual int sheetIndex() const = 0;
    virtual void setSheetIndex(int value) = 0;
    // The sheet that made the tile, where its selection is announced; not owned.
    [[nodiscard]] virtual platform::EventDispatcher* parentSheet() const = 0;
    virtual void setParentSheet(platform::EventDispatcher* sheet) = 0;
    [[nodiscard]] virtual double tileWidth() const = 0;
    [[nodiscard]] virtual double tileHeight() const = 0;
    [[nodiscard]] virtual bool isAllReady() const = 0;
};

} // namespace vess::ui
