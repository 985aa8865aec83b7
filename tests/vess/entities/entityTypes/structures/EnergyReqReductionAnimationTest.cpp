// The energy-reduction banner on its generated symbol: the two boxes give way to text fields of
// their size, the line is formatted in the player's locale, and the banner's end closes it once.
#include "vess/entities/entityTypes/structures/EnergyReqReductionAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "platform/amf/Value.h"
#include "platform/gpu/TextField.h"
#include "vess/entities/entityTypes/MapRendererCdnFixture.h"

namespace {

using vess::entities::entityTypes::structures::EnergyReqReductionAnimation;

class EnergyReqReductionAnimationTest : public maprenderertest::MapRendererCdnFixture {};

// Follows one banner per name from construction through load, text and closing to disposal. The
// locale is set first, because the banner's texts and the expected ones both come from the current
// one.
TEST_F(EnergyReqReductionAnimationTest, TheBannerShowsItsTextsOverTheBoxesAndClosesOnceAtItsEnd) {
    useLocale("fr_fr");
    const auto& texts = r51core::managers::I18nManager::instance();
    // The single space stands for the call without a name: it selects the shorter make below,
    // whose default building name must then be a single space too.
    for (const std::string& name : {std::string("Théâtre"), std::string(), std::string(" ")}) {
        SCOPED_TRACE("building name '" + name + "'");
        int closed = 0;
        std::shared_ptr<EnergyReqReductionAnimation> banner;
        banner = name == " " ? EnergyReqReductionAnimation::make([&] { ++closed; })
                             : EnergyReqReductionAnimation::make([&] { ++closed; }, name);
        stage_->addChild(banner);
        EXPECT_EQ(banner->buildingName(), name);
        EXPECT_FALSE(banner->touchable());
        ASSERT_TRUE(runUntil([&] { return banner->isLoaded(); }));
        ASSERT_TRUE(banner->animation()) << "the symbol's root is the banner clip";
        auto inner = std::dynamic_pointer_cast<platform::gpu::DisplayObjectContainer>(
            banner->getChildForName(EnergyReqReductionAnimation::BANNER, true, banner->rootObj().get()));
        ASSERT_TRUE(inner);
        auto amountBox = inner->getChildByName(EnergyReqReductionAnimation::AMOUNT_BOX);
        auto sceneBox = inner->getChildByName(EnergyReqReductionAnimation::SCENE_BOX);
        ASSERT_TRUE(amountBox && sceneBox);
        // The boxes are hidden and not removed: the fields take position and width from them, and
        // the loop below still reads those values.
        EXPECT_FALSE(amountBox->visible());
        EXPECT_FALSE(sceneBox->visible());
        struct Expect {
            std::shared_ptr<platform::gpu::TextField> field;
            std::shared_ptr<platform::gpu::DisplayObject> box;
        };
        // Each field is paired with the box it replaces. Both must have the same parent, or equal
        // coordinates would not mean the same place.
        for (const auto& [field, box] :
             {Expect{banner->amountField(), amountBox}, Expect{banner->lineField(), sceneBox}}) {
            ASSERT_TRUE(field);
            EXPECT_EQ(field->parent(), inner.get());
            // (The fit to the width sets the field's height to its line's.)
            EXPECT_EQ(std::vector<double>({field->x(), field->y(), field->boxWidth()}),
                      std::vector<double>({box->x(), box->y(), box->width()}));
            EXPECT_EQ(field->color(), 0xFFFFFFu);
        }
        // The constant is an upper bound, as the fit to the box may make the font smaller.
        EXPECT_LE(banner->amountField()->fontSize(), EnergyReqReductionAnimation::AMOUNT_FONT_SIZE);
        auto vars = platform::amf::Value::object();
        vars.set("itemName", name);
        vars.set("scenes_text", texts.getTextByKeyAndGroup("scenes_text", "generic"));
        // The expected line is put together from the same text keys as the banner's: the "off"
        // text, a space, and the format with the name and the scenes text filled in.
        const std::string line =
            texts.getTextByKeyAndGroup("off_text", "generic") + " " +
            texts.getTextByKeyAndGroup("ENERGY_REDUCTION_ANIMATION_FORMAT", "generic", vars);
        EXPECT_EQ(banner->lineField()->text(), line);
        // Both sides of the comparison above use the same lookup, so texts missing from the locale
        // would go unnoticed without this.
        EXPECT_NE(line.find("[Français]"), std::string::npos) << "the locale's texts: " << line;
        EXPECT_NE(line.find(name), std::string::npos);
        ASSERT_TRUE(playUntil([&] { return closed > 0; }));
        // Leaves time for a second close call, which the wait above would not see because it stops
        // at the first.
        settle();
        EXPECT_EQ(closed, 1);
        banner->removeFromParent();
        banner->dispose();
        // The second call is deliberate: dispose has to bear being repeated.
        banner->dispose();
    }
    settle();
    // By now all three banners are gone, and the texture count must be back at its starting value.
    EXPECT_EQ(liveTextures(), textures0);
}

} // namespace
