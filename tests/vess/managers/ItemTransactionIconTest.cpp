/*
 * Checks how the icon of a transaction item is loaded, scaled and attached to a holder sprite. The
 * constructor registers four items of different types and serves pictures for three of them. A
 * test then asks for an icon, pumps the download to its end and looks at the holder's children and
 * the bitmap passed to the callback.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/managers/ItemTransactionManager.h"

namespace vess::testing {
namespace {

using managers::ItemTransactionManager;
// Marks a scale or a box side as not given, in which case the holder's own size is used for that
// side.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::shared_ptr<backend::VO::TransactionItemTypeVO> item(const char* key, const char* type) {
    auto t = std::make_shared<backend::VO::TransactionItemTypeVO>();
    t->key = key;
    t->item_type = type;
    return t;
}

class ItemTransactionIconTest : public AssetDownloadFixture {
protected:
    ItemTransactionIconTest() {
        ItemTransactionManager::instance().onData({item("energy", "server_stat"),
                                                   item("real_cash", "user_stat"),
                                                   item("sky_island", "unlock"), item("isle", "island")});
        // Every reward picture is 100 x 50.
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("reward", 100, 50));
        for (const char* name : {"energy.jxr", "real_cash.jxr", "sky_island.jxr"}) {
            served[name] = {10, 200, std::string(png.begin(), png.end())};
        }
        // Gives the holder a real size of 25 x 25, which stands in for a missing box side.
        holder->graphics()->beginFill(0);
        holder->graphics()->drawRect(0, 0, 25, 25);
        holder->graphics()->endFill();
    }
    std::shared_ptr<platform::Sprite> holder = std::make_shared<platform::Sprite>();
};

TEST_F(ItemTransactionIconTest, EachItemTypeIsFittedToTheBoxOrTheHolderWithTheForcedScalePassedOn) {
    struct Case {
        const char* key;
        double forceScale, maxWidth, maxHeight;
        double scale; // of the bitmap once loaded
    };
    // The smaller of the two ratios decides. For 100 x 50 in a box of 50 x 50 these are 0.5 and 1,
    // giving 0.5; with width 10 and the holder's height 25 they are 0.1 and 0.5, giving 0.1.
    const Case cases[] = {
        {"energy", NaN, 50, 50, 0.5},       // server stat, the given box
        {"real_cash", NaN, NaN, NaN, 0.25}, // user stat, the holder's 25 x 25
        {"sky_island", NaN, 10, NaN, 0.1},  // unlock: the given width, the holder's height
        {"energy", 2, 50, 50, 2},           // a forced scale wins over the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int calls = 0;
        std::shared_ptr<platform::Bitmap> loaded;
        const int before = holder->numChildren();
        ItemTransactionManager::instance().addTransactionItemIcon(
            c.key, holder,
            [&](const std::shared_ptr<platform::Bitmap>& b) {
                ++calls;
                loaded = b;
            },
            c.forceScale, c.maxWidth, c.maxHeight);
        pump(1000, 10);
        EXPECT_EQ(calls, 1);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->parent(), holder.get());
        EXPECT_EQ(holder->numChildren(), before + 1) << "a new bitmap each time";
        EXPECT_DOUBLE_EQ(loaded->scaleX(), c.scale);
        // A bitmap left inside would enlarge the holder, and the next case that measures it would
        // no longer find 25 x 25.
        holder->removeChild(loaded.get());
    }
}

TEST_F(ItemTransactionIconTest, AnItemWithoutAnIconLoadsNothing) {
    int calls = 0;
    // The first key is a registered item of type "island", the second is not registered at all;
    // both end without a callback.
    for (const char* key : {"isle", "nothing_known"}) {
        ItemTransactionManager::instance().addTransactionItemIcon(
            key, holder, [&](const std::shared_ptr<platform::Bitmap>&) { ++calls; });
    }
    pump(1000, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(holder->numChildren(), 0);
}

} // namespace
} // namespace vess::testing
