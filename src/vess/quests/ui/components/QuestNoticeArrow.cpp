/*
 * Draws a left-pointing arrow from two filled outlines and adds it as a single shape that ignores
 * the mouse. All of it happens in addAssetsRequired, which requests no download of its own.
 */
#include "vess/quests/ui/components/QuestNoticeArrow.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace vess::quests::ui::components {

QuestNoticeArrow::QuestNoticeArrow(ConstructionKey key) : UIComponentSprite(key) {}

void QuestNoticeArrow::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    setName("questNoticeArrow");
    setMouseEnabled(false);
    setMouseChildren(false);
    auto shape = std::make_shared<platform::Shape>();
    auto& g = *shape->graphics();
    // A dark outline under a gold fill, the tip at the left edge, halfway down.
    for (const auto& [colour, inset] :
         std::vector<std::pair<std::uint32_t, double>>{{0x3A2410, 0}, {0xF2C230, 3}}) {
        // The dark shape must come first, as the gold one is painted over it. Inset 0 puts the tip
        // at (0, 18) and the shaft from y 9 to 27; inset 3 gives (4.8, 18) and 10.5 to 25.5, so a
        // dark rim remains.
        g.beginFill(colour);
        g.moveTo(inset * 1.6, HEIGHT / 2);
        g.lineTo(WIDTH / 2, inset);
        g.lineTo(WIDTH / 2, HEIGHT / 4 + inset / 2);
        g.lineTo(WIDTH - inset, HEIGHT / 4 + inset / 2);
        g.lineTo(WIDTH - inset, HEIGHT * 3 / 4 - inset / 2);
        g.lineTo(WIDTH / 2, HEIGHT * 3 / 4 - inset / 2);
        g.lineTo(WIDTH / 2, HEIGHT - inset);
        g.lineTo(inset * 1.6, HEIGHT / 2);
        g.endFill();
    }
    platform::Sprite::addChild(shape);
}

} // namespace vess::quests::ui::components
