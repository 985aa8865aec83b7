/*
 * Checks the asset descriptor table in two ways: by walking all its rows and counting or comparing
 * them, and by reading single constants, factories and download sets. The row walks tie a row's
 * kind and the factory that made it to its access, location and reference flags. The later tests
 * are about object identity: which calls return one shared descriptor and which build a new one.
 * The fixture silences debug output and sets the launch locale, which is global state, before
 * every test. The last test follows the table and its image cache through a soft restart and a new
 * process.
 */
#include "vess/datatypes/VessAssetDescriptorEnum.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Capabilities.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/bulkloader/BulkLoader.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/common/AudioPaths.h"

namespace vess::datatypes {
namespace {

using r51core::assets::AssetAccessEnum;
using r51core::assets::AssetLocationEnum;
using E = VessAssetDescriptorEnum;
using Kind = E::Kind;
using Made = E::Made;

// Adds the clip extension by hand, so the expected paths do not depend on the constant the table
// itself uses.
std::string clip(const std::string& path) {
    return path + ".clip";
}

// Replaces the launch variables with an object that holds just the locale. They are global to the
// game class, so a locale set here stays in force until the next call.
void launchIn(const std::string& locale) {
    auto vars = platform::amf::Value::object();
    vars.set("appLocale", locale);
    r51core::Game::setFlashVars(vars);
}

class VessAssetDescriptorEnumTest : public ::testing::Test {
protected:
    platform::DebugOutput::Sink previous;
    void SetUp() override {
        // setSink returns the sink it replaces. It is kept so that TearDown can put it back, since
        // the sink outlives the fixture.
        previous = platform::DebugOutput::setSink([](std::string_view) {});
        // Every test starts from a locale of the latin font library, whatever locale the previous
        // test left behind.
        launchIn("en_us");
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(previous)); }
};

// The sizes the screens rely on: 334 constants over 62 clip libraries and 27 single files, each
// library with at most one file constant, and every row made the way its kind allows.
TEST_F(VessAssetDescriptorEnumTest, TheTableHoldsItsRowsInTheirKinds) {
    // Counts by kind and factory together, so a row that moved from one factory to another shows
    // up even when the totals per kind stay the same.
    std::map<std::pair<Kind, Made>, int> made;
    std::map<Kind, int> kinds;
    int publicRows = 0;
    std::set<std::string> libraries, singleFiles;
    std::map<std::string, int> fileConstantsPerLibrary;
    for (const auto& row : E::allRows()) {
        ++made[{row.kind, row.made}];
        ++kinds[row.kind];
        publicRows += row.isPublic ? 1 : 0;
        // File rows are the non-public ones, and the totals below agree: 334 rows less 42 files
        // leaves 292 public rows.
        EXPECT_EQ(row.isPublic, row.kind != Kind::File) << row.name;
        const auto& id = row.ad->assetID();
        // Symbol and file rows both carry the path of a clip library, so both feed the library
        // set. Single rows name a file of their own and are gathered apart.
        if (row.kind == Kind::Single) {
            singleFiles.insert(id);
        } else {
            libraries.insert(id);
        }
        if (row.kind == Kind::File) {
            ++fileConstantsPerLibrary[id];
        }
    }
    EXPECT_EQ(E::allRows().size(), 334u);
    EXPECT_EQ(publicRows, 292);
    EXPECT_EQ(kinds[Kind::File], 42);
    EXPECT_EQ(kinds[Kind::Symbol], 264);
    EXPECT_EQ(kinds[Kind::Single], 28);
    EXPECT_EQ(libraries.size(), 62u);
    // One fewer than the 28 single rows, because the two video constants share one file.
    EXPECT_EQ(singleFiles.size(), 27u);
    // The map has one key per library with a file constant. 42 keys for 42 file rows means that no
    // library has two, and that 20 of the 62 libraries have none.
    EXPECT_EQ(fileConstantsPerLibrary.size(), 42u); // one each
    const std::map<std::pair<Kind, Made>, int> expected = {
        {{Kind::File, Made::Table}, 38},       {{Kind::File, Made::Persistent}, 3},
        {{Kind::File, Made::Package}, 1},      {{Kind::Symbol, Made::Derived}, 169},
        {{Kind::Symbol, Made::Direct}, 78},    {{Kind::Symbol, Made::Table}, 16},
        {{Kind::Symbol, Made::Persistent}, 1}, {{Kind::Single, Made::Direct}, 19},
        {{Kind::Single, Made::Table}, 4},      {{Kind::Single, Made::ImageLoad}, 3},
        {{Kind::Single, Made::Package}, 2},
    };
    // Comparing whole maps also fails on a kind and factory pair that is not expected at all,
    // which separate counts would miss. The expected numbers add up to 42 files, 264 symbols and
    // 28 singles.
    EXPECT_EQ(made, expected);
}

// Flags follow from how a row is made: a derived symbol has its file's, the two plain factories
// give AUTO, AUTO and a weak reference, a packaged file its package flags.
TEST_F(VessAssetDescriptorEnumTest, EachRowHasTheFlagsOfItsFactory) {
    // Filled in a pass of its own, so a derived symbol finds its file wherever the two stand in
    // the table. It holds pointers into the rows, so allRows() has to refer to one lasting table.
    std::map<std::string, const E::Row*> files;
    for (const auto& row : E::allRows()) {
        if (row.kind == Kind::File) {
            files[row.ad->assetID()] = &row;
        }
    }
    for (const auto& row : E::allRows()) {
        SCOPED_TRACE(row.name);
        const auto& ad = *row.ad;
        EXPECT_FALSE(ad.ignoreTransform());
        EXPECT_EQ(ad.usageType(), 0u);
        // Just the symbol rows have an export name. For file and single rows the asset path alone
        // identifies the descriptor.
        EXPECT_EQ(ad.exportName().empty(), row.kind != Kind::Symbol);
        // The loading queue takes the libraries as clips, and nothing else.
        const bool isLibrary = row.kind != Kind::Single;
        EXPECT_EQ(r51core::assets::BulkLoader::guessType(ad.assetID()) ==
                      r51core::assets::BulkLoader::TYPE_CLIP,
                  isLibrary);
        switch (row.made) {
        case Made::Derived: {
            auto file = files.find(ad.assetID());
            // The assertion leaves the test when there is no file row, so the lines below never
            // dereference the end iterator.
            ASSERT_NE(file, files.end()) << "a derived symbol of a library without file constant";
            EXPECT_EQ(ad.accessType(), file->second->ad->accessType());
            EXPECT_EQ(ad.locationOptions(), file->second->ad->locationOptions());
            // The reference flag is inherited too: a symbol derived from a persistent file is
            // itself held strongly, and one from a plain table file weakly.
            EXPECT_EQ(ad.useWeakReference(), file->second->ad->useWeakReference());
            break;
        }
        case Made::Table:
        case Made::Direct:
        case Made::ImageLoad:
        case Made::Persistent:
            EXPECT_EQ(ad.accessType(), AssetAccessEnum::AUTO);
            EXPECT_EQ(ad.locationOptions(), AssetLocationEnum::AUTO);
            // Persistent rows differ from the other three factories in this flag alone: they keep
            // a strong reference.
            EXPECT_EQ(ad.useWeakReference(), row.made != Made::Persistent);
            break;
        case Made::Package:
            // rfind with position 0 can match just at the start, so this is a prefix test.
            // Packaged files are addressed inside the application, not under the catalog or clip
            // roots.
            EXPECT_EQ(ad.assetID().rfind("app:/$BUNDLED$/", 0), 0u) << ad.assetID();
            EXPECT_EQ(ad.accessType(), AssetAccessEnum::FRAME_LABEL);
            EXPECT_EQ(ad.locationOptions(), AssetLocationEnum::EMBEDDED);
            break;
        }
    }
}

TEST_F(VessAssetDescriptorEnumTest, StrongAndPackagedRowsAreExactlyTheNamedOnes) {
    std::set<std::string> strong, packaged;
    for (const auto& row : E::allRows()) {
        if (!row.ad->useWeakReference()) {
            strong.insert(row.name);
        }
        if (row.ad->accessType() == AssetAccessEnum::FRAME_LABEL &&
            row.ad->locationOptions() == AssetLocationEnum::EMBEDDED) {
            packaged.insert(row.name);
        }
    }
    // Twelve names, of which four are persistent rows (three files and one symbol). The other
    // eight are symbols that inherit the strong reference from their library's file row.
    EXPECT_EQ(strong, (std::set<std::string>{"PopupBackgroundsFile", "SocialMeterFile", "HOG_LOADER_FILE",
                                             "questListBG", "smallPopupBG0", "smallPopupBG1",
                                             "t4QuestPageView", "popupBackground", "socialMeterAssets",
                                             "loaderInklings", "loaderInklingsReverse", "LOADING_SYMBOL"}));
    // Fifteen names: the three rows of the package factory, one file and two singles, plus the
    // twelve symbols derived from that file. A new symbol of the popup library has to be added
    // here.
    EXPECT_EQ(packaged, (std::set<std::string>{"GenericPopupFile", "genericPopup", "genericPopup1",
                                               "popupBackButton", "popupCloseButton", "popupCloseButtonSmall",
                                               "GreenButton", "ExitButton", "GreenButtonSmall",
                                               "OrangeButtonSmall", "BlueButtonSmall", "BuyWithPriceButton",
                                               "FBLogout_Btn", "videoSkipButton", "gameNotfiCons"}));
}

TEST_F(VessAssetDescriptorEnumTest, SharedNamesAndSharedFilesStayApart) {
    // One symbol under two names: two objects, one unique id.
    EXPECT_NE(E::questFlag(), E::tutorialArrow());
    // A unique id is the asset path, then a dollar sign and the export name, here
    // QuestAssets.clip$CTAArrow at the end. Equal ids therefore do not imply the same object.
    EXPECT_EQ(E::questFlag()->uniqueID(), clip("$FLASH$/swf/shared/$UISCALE$/QuestAssets") + "$CTAArrow");
    EXPECT_EQ(E::tutorialArrow()->uniqueID(), E::questFlag()->uniqueID());
    // One export name in two libraries.
    EXPECT_EQ(E::craftKingdomTile()->exportName(), E::kingdomTile()->exportName());
    // The shared export name is told apart by the library path, so the export name alone must not
    // serve as a key.
    EXPECT_EQ(E::craftKingdomTile()->assetID(),
              clip("$FLASH$/swf/ui/crafting/$DEVICE$/$UISCALE$/CraftingTilesDevice"));
    EXPECT_EQ(E::kingdomTile()->assetID(), clip("$FLASH$/swf/ui/popups/$UISCALE$/GameProgressPopup"));
    EXPECT_EQ(E::addFriend()->exportName(), "Add Friend");
    // Two constants of one file.
    EXPECT_NE(E::videoTutorialAsset(), E::videoQuestAsset());
    EXPECT_EQ(E::videoTutorialAsset()->assetID(), "$CATALOG$/tutorials/video.flv");
    EXPECT_EQ(E::videoQuestAsset()->assetID(), E::videoTutorialAsset()->assetID());
    // Every read gives the same object.
    EXPECT_EQ(E::energyHUD(), E::energyHUD());
    // Compares the text of the two constants, so the sound path has to be changed in both places
    // together.
    EXPECT_EQ(std::string(E::StratSound), common::AudioPaths::WORLD_AMBIENCE_ASSET);
    EXPECT_EQ(std::string(E::LOCK_BIG_ASSET.path), E::OVERLAY_1_ASSETS);
}

TEST_F(VessAssetDescriptorEnumTest, AnImageUrlHasOneDescriptorWhoseFirstRequestFixesItsFlag) {
    const std::string url = std::string(E::MATERIAL_BASE_URL) + "feather.jxr";
    auto first = E::makeDescriptorForImageLoad(url);
    // The second argument asks for a strong reference, but the URL is already cached. The existing
    // weak descriptor comes back and the argument has no effect.
    auto second = E::makeDescriptorForImageLoad(url, false);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->useWeakReference());
    auto strong = E::makeDescriptorForImageLoad(std::string(E::CHARACTER_ART_BASE_URL) + "ink.jxr", false);
    // The same rule the other way round: this call asks for the default weak reference and gets
    // the strong descriptor cached by the line before.
    EXPECT_FALSE(E::makeDescriptorForImageLoad(strong->assetID())->useWeakReference());
    // The table's own image rows are the cached descriptors of their URLs.
    EXPECT_EQ(E::makeDescriptorForImageLoad("$CATALOG$/assets/ui/popups/$OS$/$SCALE$/woodFull.atf"),
              E::popupBGTexture());
    EXPECT_EQ(E::makeDescriptorForImageLoad("$CATALOG$/img/characters/$UISCALE$/meta_davave_01.png"),
              E::META_DAVAVE_CHARACTER());
}

TEST_F(VessAssetDescriptorEnumTest, SomeDescriptorsAreNewOnEveryReadAndOthersAreMadeOnce) {
    const std::string layout = "$CATALOG$/assets/world/world_layout_v2.fla.xml";
    // The same path twice gives equal ids but two objects, so callers cannot compare world layout
    // descriptors by pointer.
    auto a = E::makeDescriptorForWorldLayout(layout);
    auto b = E::makeDescriptorForWorldLayout(layout);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->assetID(), b->assetID());
    // The font descriptor is built anew on each read, which lets its path follow a changed locale.
    EXPECT_NE(E::fontAssetsDescriptor(), E::fontAssetsDescriptor());

    auto meta = E::xmlMetaAssetDesc();
    EXPECT_EQ(meta, E::xmlMetaAssetDesc());
    EXPECT_EQ(meta->assetID(), "$CATALOG$/xml/common/meta_data.xml");

    const auto zoom = E::getTutorialDescriptor("handZoom");
    // Stops here on null, because the next line dereferences the result.
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->uniqueID(), clip("$FLASH$/swf/tutorial/$UISCALE$/Hand_gesture_animations") + "$handZoom");
    EXPECT_EQ(E::getTutorialDescriptor("handSwipe")->exportName(), "handSwipe");
    EXPECT_EQ(E::getTutorialDescriptor("handPinch"), nullptr);
    // The lookup is case-sensitive. A name it does not know gives null, so callers have to check
    // the result.
    EXPECT_EQ(E::getTutorialDescriptor("HandZoom"), nullptr);
}

TEST_F(VessAssetDescriptorEnumTest, TheFontLibraryFollowsTheLaunchLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_jp", "$FLASH$/embededFonts/ja_jp.clip"}, {"zh_tw", "$FLASH$/embededFonts/zh_tw.clip"},
        {"JA_JP", "$FLASH$/embededFonts/JA_JP.clip"}, // chosen in lower case, written as given
        {"en_us", "$FLASH$/embededFonts/latin.clip"}, {"pt_br", "$FLASH$/embededFonts/latin.clip"},
    };
    for (const auto& [locale, path] : cases) {
        // Nothing is reset between the cases, so the locale must be read at every call. A
        // descriptor kept from the first case would fail at the second.
        launchIn(locale);
        EXPECT_EQ(E::fontAssetsDescriptor()->assetID(), path) << locale;
    }
}

TEST_F(VessAssetDescriptorEnumTest, DownloadSetsHoldTheirEntriesInOrder) {
    // Turns a set into unique ids, since some entries are new objects on each call and cannot be
    // compared by pointer. The id also shows whether an entry is a whole library or, as with
    // $gradient, one symbol of it.
    auto ids = [](const std::vector<AssetDescriptorPtr>& set) {
        std::vector<std::string> out;
        for (const auto& ad : set) {
            out.push_back(ad->uniqueID());
        }
        return out;
    };
    // Vectors compare element by element, so the order is checked as well as the content. The
    // positions used further down (0, 1, 3 and 13) count from zero in this list.
    EXPECT_EQ(ids(E::fetchResourcesNeedToDownloadDuringPreloader()),
              (std::vector<std::string>{
                  clip("app:/$BUNDLED$/common/ui/popups/$UISCALE$/General_Popup"),
                  clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog") + "$gradient",
                  clip("$FLASH$/embed/common/loader/$UISCALE$/KingdomLoadingProgressBar"),
                  clip("$FLASH$/swf/shared/$UISCALE$/QuestAssets"),
                  clip("$FLASH$/swf/ui/hog/$UISCALE$/HOGHUD"),
                  clip("$FLASH$/swf/ui/hog/$DEVICE$/$UISCALE$/HOGHUD_Device"),
                  clip("$FLASH$/swf/shared/$UISCALE$/InklingLoaderInOutScene"),
                  clip("$FLASH$/swf/ui/hog/$UISCALE$/HOGTiles"),
                  clip("$FLASH$/swf/hud/$UISCALE$/HUD"),
                  clip("$FLASH$/swf/hog/$UISCALE$/ContextMenu"),
                  clip("$FLASH$/swf/ui/popups/$UISCALE$/PopupBackgrounds"),
                  clip("$FLASH$/swf/ui/popups/$UISCALE$/PopupViews"),
                  clip("$FLASH$/swf/tutorial/$UISCALE$/Hand_gesture_animations"),
                  "$CATALOG$/assets/effects/pex/$SCALE$/HintFX_sparklering.pex",
                  "$CATALOG$/assets/effects/pex/$SCALE$/HintFX_sparklering.jxr",
                  clip("$FLASH$/swf/ui/popups/$UISCALE$/mobile-welcome"),
              }));
    // A short set of two whole libraries; neither entry carries a symbol suffix.
    EXPECT_EQ(ids(E::fetchResourcesNeedToDownloadAfterP1Data()),
              (std::vector<std::string>{clip("$FLASH$/swf/ui/questbook/$UISCALE$/QuestBookTiles"),
                                        clip("$FLASH$/swf/shared/$UISCALE$/Davave")}));
    EXPECT_EQ(ids(E::fetchResourcesNeedToDownloadSecondary()),
              (std::vector<std::string>{clip("$FLASH$/swf/shared/$UISCALE$/Settings"),
                                        clip("$FLASH$/swf/ui/social/$UISCALE$/friendladder"),
                                        clip("$FLASH$/swf/ui/social/$UISCALE$/SocialTiles"),
                                        clip("$FLASH$/swf/ui/social/$UISCALE$/Social_v2"),
                                        clip("$FLASH$/swf/ui/crafting/$UISCALE$/CraftingBackgrounds"),
                                        clip("$FLASH$/swf/ui/crafting/$UISCALE$/CraftingTiles"),
                                        clip("$FLASH$/swf/ui/crafting/$UISCALE$/CraftingSingle")}));
    // These four sets exist as calls but hold nothing, so a caller must cope with an empty set.
    for (const auto& empty :
         {E::fetchResourcesNeedToDownloadForNewUser(), E::fetchResourcesNeedToDownloadForCommonFeatures(),
          E::fetchResourcesNeedToDownloadJustAfterPreloader(), E::fetchNonCriticalResourcesVector()}) {
        EXPECT_TRUE(empty.empty());
    }
    // The table's constants are the same objects on every call; a library without a file constant
    // gets a new descriptor each time.
    auto first = E::fetchResourcesNeedToDownloadDuringPreloader();
    auto second = E::fetchResourcesNeedToDownloadDuringPreloader();
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], E::conversationPanel());
    // Entry 3 is the quest assets library, one of those without a file constant. The path is the
    // same on both calls, the object is not.
    EXPECT_NE(first[3], second[3]);
    EXPECT_EQ(first[3]->assetID(), E::QUEST_ASSETS);
    EXPECT_EQ(first[13], E::magGlassHintPex());
}

TEST_F(VessAssetDescriptorEnumTest, AnIPodDownloadsNothingAhead) {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    for (const char* os : {"iPhone OS 9.3 iPod5,1", "iPhone OS 6.1 iPod4,1"}) {
        // The device manager is a shared instance. It is reset before each OS string so that no
        // answer from the previous device carries over.
        device.reset();
        platform::Capabilities::setOs(os);
        // Makes sure that the empty sets below come with a device recognised as an iPod; without
        // this check a string that is not recognised would be harder to trace.
        ASSERT_TRUE(device.deviceIsiPod()) << os;
        EXPECT_TRUE(E::fetchResourcesNeedToDownloadDuringPreloader().empty());
        EXPECT_TRUE(E::fetchResourcesNeedToDownloadAfterP1Data().empty());
        EXPECT_TRUE(E::fetchResourcesNeedToDownloadSecondary().empty());
    }
}

TEST_F(VessAssetDescriptorEnumTest, PublicFactoriesMarkPackagedAndEmbeddedFiles) {
    auto icon = E::makeBundledAssetDescriptor("$BUNDLED$/icons/icon114x114.png");
    // The factory puts app:/ in front of the given path and sets the same access and location
    // flags as the table's package rows.
    EXPECT_EQ(icon->assetID(), "app:/$BUNDLED$/icons/icon114x114.png");
    EXPECT_EQ(icon->accessType(), AssetAccessEnum::FRAME_LABEL);
    EXPECT_EQ(icon->locationOptions(), AssetLocationEnum::EMBEDDED);
    EXPECT_TRUE(icon->useWeakReference());
    // The id is built from the embed root, the path, a dollar sign and the name. The usage type 7
    // differs from the 0 of the table's rows, so the last check shows that the argument is passed
    // on.
    auto embedded = E::makeEmbeddedDescriptor("fonts/Latin", "MuseoSlab", 7);
    EXPECT_EQ(embedded->uniqueID(), "$EMBED$/fonts/Latin$MuseoSlab");
    EXPECT_EQ(embedded->accessType(), AssetAccessEnum::EXPORTED_CLASS);
    EXPECT_EQ(embedded->locationOptions(), AssetLocationEnum::EMBEDDED);
    EXPECT_EQ(embedded->usageType(), 7u);
}

// The first use sets the content manager's options (again in each new process); a soft restart keeps the
// table as it is, and only a new process starts from the table's own image rows again.
TEST_F(VessAssetDescriptorEnumTest, TheFirstUseConfiguresTheContentManagerAndRestartsKeepTheTable) {
    auto& content = r51core::assets::AssetsContentManager::instance();
    // Both options must still have their default values here. Otherwise the checks after the first
    // use would pass without that use having done anything.
    ASSERT_TRUE(content.allowAutoBitmapCaching);
    ASSERT_FALSE(content.retrieveImmediately);
    (void)E::energyHUD();
    EXPECT_FALSE(content.allowAutoBitmapCaching);
    EXPECT_TRUE(content.retrieveImmediately);

    const std::string url = "$CATALOG$/img/quests/$UISCALE$/q1.jxr";
    auto image = E::makeDescriptorForImageLoad(url);
    auto meta = E::xmlMetaAssetDesc();
    auto hud = E::energyHUD();
    // The narrower scope is the soft restart. The cached image and the meta descriptor must come
    // back as the same objects.
    platform::ProcessReset::resetAll(platform::ProcessReset::Scope::Start);
    EXPECT_EQ(E::makeDescriptorForImageLoad(url), image);
    EXPECT_EQ(E::xmlMetaAssetDesc(), meta);

    // Without an argument the reset stands for a new process. It drops the image cached for this
    // URL and the meta descriptor, so both are made again.
    platform::ProcessReset::resetAll();
    EXPECT_NE(E::makeDescriptorForImageLoad(url), image);
    EXPECT_NE(E::xmlMetaAssetDesc(), meta);
    // The table's own image rows are in the emptied cache again, so a request by URL still meets
    // the table's object and not a second one.
    EXPECT_EQ(E::makeDescriptorForImageLoad(E::popupBGTexture()->assetID()), E::popupBGTexture());
    EXPECT_EQ(E::energyHUD(), hud);
    // The new process's manager started from its defaults and got the options again.
    EXPECT_FALSE(content.allowAutoBitmapCaching);
    EXPECT_TRUE(content.retrieveImmediately);
}

} // namespace
} // namespace vess::datatypes
