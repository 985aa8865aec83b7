#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The crafting workshop's parts that the popup chrome shows: the workshop header's two buttons and
// its crafting-slots sign, and what kind of workshop page a page is.
class IWorkshopHeader {
public:
    // A page's place among the workshop pages; a general supplies page is a workshop page too.
    struct PageKind {
        bool inventory = false;
        bool generalRecipes = false;
        bool workshop = false;
    };

    virtual ~IWorkshopHeader() = default;
    // New widgets; null when the workshop cannot make them.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeSuppliesButton() = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeInventoryButton() = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeSlotsSign() = 0;
    [[nodiscard]] virtual PageKind pageKind(const platform::DisplayObject& page) const = 0;
};

} // namespace backend::seams
