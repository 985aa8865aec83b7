// The sparkle ring on the generated sparkle-ring description and texture from the local game
// server's CDN, on a headless GPU stage: its radii set on the built particle system.
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/GpuCdnFixture.h"
#include "backend/VO/RuleVO.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Quad.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace {

using vess::HOG::effects::MagnifyingGlassAnimator;

class NoFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    // Neither callback is called, so no load through this loader ever completes, and the rule rows
    // are just those that SetUp puts in.
    void load(const std::string&, int, Loaded, Failed) override {}
};

class SparkleRing : public assettest::GpuCdnFixture {
protected:
    void SetUp() override {
        GpuCdnFixture::SetUp();
        // A skip or an ASSERT leaves only the function it stands in, so a base SetUp that gave up
        // has to be noticed here, before the singletons are touched.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        (void)r51core::assets::AssetsLoaderManager::registerNewType("pex", "xml");
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        registry.setLoader(std::make_shared<NoFiles>());
        registry.initialize([] {});
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "hint";
        rule->key = "circle_radius";
        rule->value = "240";
        auto rows = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        rows->push_back(rule);
        (*registry.staticData())[std::string(vess::datatypes::VOEnum::RULE_TYPE)] = rows;
        vess::managers::RuleManager::instance().initialize();
        // NoFiles reports nothing, so the listeners are called by hand, after the row is stored;
        // called sooner, they would find no row.
        registry.callListeners(vess::datatypes::VOEnum::RULE_TYPE);
    }
    void TearDown() override {
        if (ring) {
            ring->stopParticleEffect();
        }
        // The managers are singletons, so what SetUp put into them would otherwise still be there
        // for the next test.
        vess::managers::RuleManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        GpuCdnFixture::TearDown();
    }
    // A member, not a local, so that TearDown can stop a ring left running when an ASSERT ends the
    // test early.
    std::shared_ptr<MagnifyingGlassAnimator> ring;
};

TEST_F(SparkleRing, TheBuiltRingCirclesA300By80Object75InsideItsLargerSide) {
    auto object = std::make_shared<platform::gpu::Quad>(300, 80);
    stage_->addChild(object);
    ring = MagnifyingGlassAnimator::start(object, platform::Point(64, 64), 2500);
    ASSERT_TRUE(runUntil([&] { return ring->particleSystem() != nullptr; }));
    EXPECT_EQ(ring->parent(), stage_.get());
    EXPECT_EQ(ring->emittingTime(), 2500);
    // The 225 is the larger side, 300, less the 75 of the test's name; the height of 80 plays no
    // part.
    EXPECT_EQ(ring->particleSystem()->minRadius(), 225);
    EXPECT_EQ(ring->particleSystem()->maxRadius(), 235);
    ring->stopParticleEffect();
    EXPECT_EQ(ring->parent(), nullptr);
    ring.reset();
}

} // namespace
