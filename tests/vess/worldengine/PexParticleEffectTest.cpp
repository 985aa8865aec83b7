// The map's particle effects on the generated selection effect from the local game server's CDN.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/textures/MasterTextureManager.h"
#include "platform/gpu/ParticleSystem.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/effects/WorldParticleEffect.h"

namespace {

using assets::textures::MasterTextureManager;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::worldengine::effects::PexParticleEffect;
using vess::worldengine::effects::WorldParticleEffect;

class PexParticleEffectTest : public worldart::WorldArtCdnFixture {
protected:
    // The base goes first, as it sets up the surroundings; the type must be known before an effect
    // asks for its description.
    void SetUp() override {
        WorldArtCdnFixture::SetUp();
        // What the start-up registers: descriptions arrive as XML.
        (void)r51core::assets::AssetsLoaderManager::registerNewType("pex", "xml");
    }
    // The effect comes back at once, while its particle system is built only after the files have
    // arrived.
    std::shared_ptr<WorldParticleEffect> make() {
        return PexParticleEffect::create<WorldParticleEffect>(
            VessAssetDescriptorEnum::circleFlowingUpwardsPex(), VessAssetDescriptorEnum::circlePNG());
    }
    // False when the system did not appear in time. Callers assert the result, because they go on
    // to dereference the system.
    bool waitBuilt(const PexParticleEffect& e) {
        return runUntil([&] { return e.particleSystem() != nullptr; });
    }
    [[nodiscard]] static std::string key() { return VessAssetDescriptorEnum::circlePNG()->assetID(); }
    // Counts those who hold the shared texture; no entry at all counts as zero.
    [[nodiscard]] static std::size_t claims() {
        const auto* ref = MasterTextureManager::instance().getReference(key());
        return ref ? ref->requesters().size() : 0;
    }
    // True only for a system that exists and is driven by the stage's juggler, which is what moves
    // its particles on.
    [[nodiscard]] bool onClock(const PexParticleEffect& e) const {
        return e.particleSystem() && stage_->juggler().contains(e.particleSystem().get());
    }
};

} // namespace

TEST_F(PexParticleEffectTest, AShowAskedBeforeTheFilesStartsOnArrivalAtTheLastPlace) {
    auto e = make();
    stage_->addChild(e);
    e->showEffectAt(10.7, 20.2, 1.5);
    // Nothing is built yet, so the effect has to remember the show and take this later place over
    // the first one.
    e->updatePosition(30.9, -4.2);
    EXPECT_EQ(e->particleSystem(), nullptr) << "nothing shows before the texture";
    ASSERT_TRUE(waitBuilt(*e));
    auto sys = e->particleSystem();
    EXPECT_EQ(sys->parent(), e.get());
    EXPECT_TRUE(onClock(*e));
    // Places are cut towards zero: 30.9 becomes 30 and -4.2 becomes -4, where rounding down would
    // give -5.
    EXPECT_EQ(std::vector<double>({sys->emitterX(), sys->emitterY()}), std::vector<double>({30, -4}));
    EXPECT_EQ(e->emittingTime(), 1);
    EXPECT_TRUE(sys->isEmitting());
    EXPECT_EQ(sys->description().maxParticles, 48) << "the generated description was read";
    EXPECT_EQ(sys->blendMode(), "add");
    // 33 steps of a thirtieth are 1.1 seconds, just past the single second that 1.5 was cut to.
    // Emission has ended, but particles already out live on.
    for (int i = 0; i < 33; ++i) {
        stage_->advanceTime(1.0 / 30);
    }
    EXPECT_FALSE(sys->isEmitting()) << "1.5 seconds emit for one";
    EXPECT_GT(sys->numParticles(), 0);

    // Times once the texture is there: whole seconds, nothing below one, for ever by default.
    struct Case {
        double time;
        std::int64_t stored;
        bool emits;
    };
    // 0.9 is cut to 0 and -2 is stored as it is; neither emits. 3.99 is cut to 3 and does.
    for (const auto& c : std::vector<Case>{{0.9, 0, false}, {-2, -2, false}, {3.99, 3, true}}) {
        SCOPED_TRACE(c.time);
        e->showEffectAt(0, 0, c.time);
        EXPECT_EQ(e->emittingTime(), c.stored);
        EXPECT_EQ(sys->isEmitting(), c.emits);
    }
    e->showEffectAt(0, 0);
    EXPECT_EQ(e->emittingTime(), PexParticleEffect::FOREVER);
    // Five minutes in steps of one second must not end an endless show.
    for (int i = 0; i < 300; ++i) {
        stage_->advanceTime(1);
    }
    EXPECT_TRUE(sys->isEmitting());

    // Hiding takes the system off its parent and the clock but keeps it, so the next show puts the
    // same object back without loading again.
    e->stopAndHide();
    EXPECT_EQ(sys->parent(), nullptr);
    EXPECT_FALSE(onClock(*e));
    e->showEffectAt(1, 2);
    EXPECT_EQ(sys->parent(), e.get());
    EXPECT_TRUE(onClock(*e));
    e->dispose();
    EXPECT_EQ(claims(), 0u);
}

TEST_F(PexParticleEffectTest, DisposalAtEveryStageLeavesNoClaimAndNoTexture) {
    enum Stage { AtOnce, TextureAsked, Built, Shown, Hidden };
    // Each stage gets a new effect: disposed before any loading step, with the texture's entry
    // just made, built but not shown, on show, and hidden again.
    for (Stage at : {AtOnce, TextureAsked, Built, Shown, Hidden}) {
        SCOPED_TRACE(int(at));
        auto e = make();
        stage_->addChild(e);
        if (at == TextureAsked) {
            ASSERT_TRUE(
                runUntil([] { return MasterTextureManager::instance().getReference(key()) != nullptr; }));
        } else if (at != AtOnce) {
            ASSERT_TRUE(waitBuilt(*e));
        }
        if (at == Shown || at == Hidden) {
            e->showEffectAt(5, 5);
        }
        if (at == Hidden) {
            e->stopAndHide();
        }
        // Held here because dispose clears the effect's own pointer, and the juggler still has to
        // be checked for the old system.
        auto sys = e->particleSystem();
        e->dispose();
        EXPECT_EQ(e->parent(), nullptr);
        EXPECT_EQ(e->particleSystem(), nullptr);
        if (sys) {
            EXPECT_FALSE(stage_->juggler().contains(sys.get()));
        }
        // Gives loads still under way time to arrive; a late one must neither build a system nor
        // leave a claim.
        settle(60);
        EXPECT_EQ(e->particleSystem(), nullptr) << "no system is made after dispose";
        EXPECT_EQ(claims(), 0u);
        // The entry itself must be gone, not merely without requesters.
        EXPECT_EQ(MasterTextureManager::instance().getReference(key()), nullptr);
        EXPECT_EQ(liveTextures(), textures0);
    }
}

TEST_F(PexParticleEffectTest, EffectsOfOneImageShareOneTexture) {
    auto a = make();
    auto b = make();
    ASSERT_TRUE(waitBuilt(*a));
    ASSERT_TRUE(waitBuilt(*b));
    EXPECT_EQ(a->particleSystem()->texture(), b->particleSystem()->texture());
    // Two claims stand on one texture. It survives the first disposal and goes with the second,
    // when no claim is left.
    EXPECT_EQ(claims(), 2u);
    EXPECT_EQ(liveTextures(), textures0 + 1);
    a->dispose();
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(liveTextures(), textures0 + 1);
    b->dispose();
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(PexParticleEffectTest, TheSpreadAppliesFromTheNextShow) {
    auto e = make();
    ASSERT_TRUE(waitBuilt(*e));
    auto sys = e->particleSystem();
    // A negative spread keeps the description's own value on that axis, here 4 for y.
    e->setBounds(120, -1);
    e->applyEffect(*stage_, 5, 6);
    // applyEffect also puts the effect on the given stage, as the topmost child.
    EXPECT_EQ(stage_->getChildAt(stage_->numChildren() - 1), e);
    EXPECT_EQ(sys->emitterXVariance(), 120);
    EXPECT_EQ(sys->emitterYVariance(), 4) << "as the description has it";
    EXPECT_TRUE(onClock(*e));

    e->setBounds(7, 9);
    // setBounds only stores the values; a show already running keeps its spread.
    EXPECT_EQ(sys->emitterXVariance(), 120) << "not before the next show";
    e->showEffectAt(5, 6);
    EXPECT_EQ(std::vector<double>({sys->emitterXVariance(), sys->emitterYVariance()}),
              std::vector<double>({7, 9}));

    // A spread set before the texture came is used by the show that runs on arrival.
    auto early = make();
    early->setBounds(-1, 30);
    early->applyEffect(*stage_, 0, 0);
    ASSERT_TRUE(waitBuilt(*early));
    // The -1 leaves x at the description's 24, and y takes the 30 set before loading.
    EXPECT_EQ(std::vector<double>(
                  {early->particleSystem()->emitterXVariance(), early->particleSystem()->emitterYVariance()}),
              std::vector<double>({24, 30}));
    e->dispose();
    early->dispose();
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_EQ(liveTextures(), textures0);
}
