/*
 * Checks what an asset descriptor carries: its ids, its defaults, what the descriptor of a symbol
 * takes over from that of its file, and how flag sets are tested. Descriptors come from the
 * factory, and makeInstanceDescriptor derives one for a symbol in the same file. The access and
 * location settings are sets of bits, so they are asked about by subset as well as by equality.
 */
#include "r51core/assets/AssetDescriptor.h"

#include <gtest/gtest.h>

#include "r51core/assets/AssetsDescriptorManager.h"

namespace {

using namespace r51core::assets;

TEST(AssetDescriptorTest, UniqueIdJoinsExportNameOnlyWhenThereIsOne) {
    const std::string lib = "$FLASH$/swf/tutorial/$UISCALE$/Hand_gesture_animations";
    auto& factory = AssetsDescriptorManager::instance();
    EXPECT_EQ(factory.makeAssetDescriptor(lib)->uniqueID(), lib);
    // An empty export name counts as none, so no trailing "$" is added.
    EXPECT_EQ(factory.makeAssetDescriptor(lib, "")->uniqueID(), lib);
    EXPECT_EQ(factory.makeAssetDescriptor(lib, "handZoom")->uniqueID(), lib + "$handZoom");
    // Separately made descriptors of one file share the asset id, not the unique id.
    auto a = factory.makeAssetDescriptor(lib, "a");
    auto b = factory.makeAssetDescriptor(lib, "b");
    EXPECT_EQ(a->assetID(), b->assetID());
    EXPECT_NE(a->uniqueID(), b->uniqueID());
    EXPECT_NE(a.get(), b.get());
}

TEST(AssetDescriptorTest, DefaultsOfTheFactory) {
    auto d = AssetDescriptor::makeAssetDescriptor("x.png");
    EXPECT_FALSE(d->ignoreTransform());
    EXPECT_EQ(d->accessType(), AssetAccessEnum::AUTO);
    EXPECT_EQ(d->locationOptions(), AssetLocationEnum::AUTO);
    EXPECT_EQ(d->usageType(), 0u);
    EXPECT_TRUE(d->useWeakReference());
}

TEST(AssetDescriptorTest, InstanceDescriptorInheritsFileSettingsNotTheTag) {
    // The settings given here differ from the factory defaults, so an inherited value can be told
    // from a default one.
    auto lib = AssetDescriptor::makeAssetDescriptor("lib", "", true, AssetAccessEnum::FRAME_LABEL,
                                                    AssetLocationEnum::EMBEDDED, 7, true);
    auto sym = lib->makeInstanceDescriptor("sym");
    EXPECT_EQ(sym->assetID(), "lib");
    EXPECT_TRUE(sym->ignoreTransform());
    EXPECT_EQ(sym->locationOptions(), AssetLocationEnum::EMBEDDED);
    EXPECT_EQ(sym->accessType(), AssetAccessEnum::FRAME_LABEL); // inherited when none is given
    EXPECT_EQ(sym->usageType(), 0u);                            // the tag is not inherited
    EXPECT_EQ(lib->makeInstanceDescriptor("s", AssetAccessEnum::INSTANCE_NAME)->accessType(),
              AssetAccessEnum::INSTANCE_NAME);

    struct Case {
        bool parent, argument, expected;
    };
    // The result is the AND of both flags: a symbol gets a weak reference when its file has one
    // and the argument does not turn it off.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                   Case{false, false, false}}) {
        auto p = AssetDescriptor::makeAssetDescriptor("lib", "", false, {}, {}, 0, c.parent);
        EXPECT_EQ(p->makeInstanceDescriptor("s", {}, 0, c.argument)->useWeakReference(), c.expected)
            << c.parent << " " << c.argument;
    }
}

TEST(AssetDescriptorTest, FlagSetsAreSubsetTests) {
    for (const AssetEnum& e :
         {AssetEnum(AssetLocationEnum::EMBEDDED), AssetEnum(AssetAccessEnum::GPU), AssetEnum(0)}) {
        // The empty set is a subset of any set, so asking for AUTO is true even for EMBEDDED.
        // isSetFrom cannot tell whether a value is AUTO; equality can.
        EXPECT_TRUE(e.isSet(0));
        EXPECT_TRUE(e.isSetFrom(AssetLocationEnum::AUTO));
        EXPECT_TRUE(e.isSetFrom(AssetAccessEnum::AUTO));
    }
    // EMBEDDED contains the version and shard bits but not the macro bit, so macros in an embedded
    // id are still expanded.
    EXPECT_TRUE(AssetLocationEnum::EMBEDDED.isSetFrom(AssetLocationEnum::IGNORE_VERSION));
    EXPECT_TRUE(AssetLocationEnum::EMBEDDED.isSetFrom(AssetLocationEnum::IGNORE_SHARD));
    EXPECT_FALSE(AssetLocationEnum::EMBEDDED.isSetFrom(AssetLocationEnum::IGNORE_MACROS));
    for (auto bit : {AssetLocationEnum::IGNORE_MACROS, AssetLocationEnum::IGNORE_VERSION,
                     AssetLocationEnum::IGNORE_SHARD}) {
        EXPECT_TRUE(AssetLocationEnum::IGNORE_TRANSFORM.isSetFrom(bit));
    }
    // GPU contains MANUAL and more besides, so the test holds in one direction.
    EXPECT_TRUE(AssetAccessEnum::GPU.isSetFrom(AssetAccessEnum::MANUAL));
    EXPECT_FALSE(AssetAccessEnum::MANUAL.isSetFrom(AssetAccessEnum::GPU));
}

} // namespace
