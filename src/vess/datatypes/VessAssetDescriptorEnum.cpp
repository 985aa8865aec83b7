/*
 * Builds one process-wide table of asset descriptors, each pairing a library or file path with an
 * optional export name, and hands them out through accessors, fetch lists and a content manifest.
 * The table is built in full on the first call to table(), as its member initializers run from top
 * to bottom and record each row as they go. table() also writes two options to the content manager
 * on first use and again after a process reset, so methods that need nothing from the table may
 * still call it. The make... factories that the table uses while it is being built do not go
 * through table().
 */
#include "vess/datatypes/VessAssetDescriptorEnum.h"

#include <algorithm>
#include <map>

#include "platform/core/ProcessReset.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/FontFamilyEnum.h"

namespace vess::datatypes {

using common::AudioPaths;
using r51core::assets::AssetAccessEnum;
using r51core::assets::AssetDescriptor;
using r51core::assets::AssetLocationEnum;

namespace {

// The folders and libraries from which the table builds the paths of its own rows.
constexpr const char* TUTORIAL_PATH = "$FLASH$/swf/tutorial/$UISCALE$/";
// UI_FOLDER stops above the scale folder, so each row adds its own, such as "popups/$UISCALE$/" or
// "hud/$PLATFORM$/$UISCALE$/". The $...$ parts are left in the string: nothing in this table
// replaces them, so ids are compared and listed with the tokens still in place.
constexpr const char* UI_FOLDER = "$FLASH$/swf/ui/";
// Unlike UI_FOLDER, this folder and TILES_FOLDER already contain $UISCALE$, so a row adds just the
// library name. The questbook library that also depends on the platform is built from UI_FOLDER,
// because its $PLATFORM$ part has to come before the scale.
constexpr const char* QUESTBOOK_FOLDER = "$FLASH$/swf/ui/questbook/$UISCALE$/";
constexpr const char* TILES_FOLDER = "$FLASH$/swf/ui/tiles/$UISCALE$/";
// Ends before the scale folder because one crafting library needs "$DEVICE$/$UISCALE$/" after it
// while the others need "$UISCALE$/" alone.
constexpr const char* CRAFTING_FOLDER = "$FLASH$/swf/ui/crafting/";
// This constant and the other whole-library ones below carry their file extension already. Pass
// them to the factories as they are; putting them through clip() would append a second extension
// and name a different library.
constexpr const char* TutorialSWF = "$FLASH$/swf/hog/$DEVICE$/HOGTutorial.clip";
constexpr const char* KingdomUnlockSWF = "$FLASH$/swf/hud/$UISCALE$/KingdomUnlock.clip";
constexpr const char* UnlockPopUpSWF = "$FLASH$/swf/hud/$UISCALE$/UnlockPopup.clip";
constexpr const char* SETTINGS = "$FLASH$/swf/shared/$UISCALE$/Settings.clip";
constexpr const char* HUD_SWF = "$FLASH$/swf/hud/$UISCALE$/HUD.clip";
constexpr const char* ZEPPELIN_SWF = "$FLASH$/swf/hud/$UISCALE$/Zeppelin.clip";
constexpr const char* HUD_PATH = "$FLASH$/swf/hud/$UISCALE$/";
constexpr const char* SPEED_UP_POPUP = "$FLASH$/swf/shared/$UISCALE$/speedUpPopup.clip";
constexpr const char* TRADING_POST = "$FLASH$/swf/shared/$UISCALE$/TradingPost.clip";
constexpr const char* HOG_CONTEXT_TOOLTIP_SWF = "$FLASH$/swf/hog/$UISCALE$/ContextMenuTooltip.clip";
constexpr const char* HOG_UI_SWF = "$FLASH$/swf/hog/$UISCALE$/quadrant_grid.clip";
constexpr const char* HOG_SCENE_INTRO = "$FLASH$/swf/hog/$UISCALE$/HogSceneIntro.clip";
constexpr const char* HOG_SCENE_FINISH = "$FLASH$/swf/hog/$UISCALE$/HogSceneFinish.clip";
constexpr const char* PEX_PATH = "$CATALOG$/assets/effects/pex/";
// Serves as the cache key as well as the path: a later makeDescriptorForImageLoad() call with
// exactly this text gets the popupBGTexture row's descriptor back.
constexpr const char* POPUP_BG_TEXTURE_URL = "$CATALOG$/assets/ui/popups/$OS$/$SCALE$/woodFull.atf";

// Shared by fontAssetsDescriptor(), which picks one font library at run time, and
// contentManifest(), which lists every library that choice can lead to. Both build the path as
// folder, then locale or "latin", then the clip extension, and the two have to stay in step.
constexpr const char* FONT_LIBRARY_FOLDER = "$FLASH$/embededFonts/";
constexpr const char* LATIN_FONTS = "latin";
// Marks an id as part of the application package. makeBundledAssetDescriptor() puts it in front of
// the path and contentManifest() looks for it to tell packaged content from the rest, so both must
// use this one constant.
constexpr const char* PACKAGE_PREFIX = "app:/";

// Takes a library path without its extension and adds the shared one. contentManifest() recognises
// clip libraries by that same constant, so a path finished by hand with another ending would drop
// out of the manifest.
std::string clip(const std::string& path) {
    return path + VessAssetDescriptorEnum::CLIP_EXTENSION;
}

// The size test has to come first: both sizes are unsigned, so with a shorter string the
// subtraction would wrap to a huge position and compare() would throw std::out_of_range. An empty
// ending matches every string.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Needs no size test, because compare() cuts the range to the length of the string. "app" against
// "app:/" compares three characters with five and comes out unequal, so a string shorter than the
// prefix gives false.
bool startsWith(const std::string& s, const std::string& start) {
    return s.compare(0, start.size(), start) == 0;
}

// Asks the configuration manager at each call and keeps no copy, so the fetch methods follow
// whatever the manager reports at that moment.
bool deviceIsiPod() {
    return r51core::managers::DeviceConfigManager::instance().deviceIsiPod();
}

} // namespace

// Holds every descriptor as a field whose initializer both creates it and records it in rows. C++
// initializes members in declaration order, so that order is part of the logic: the containers
// come first because the helpers write to them, and each library field comes before the fields
// derived from it. Moving a field above something it uses would read an object that has not been
// constructed yet.
struct VessAssetDescriptorEnum::Table {
    // One entry per descriptor field, in declaration order. It is filled only while the table is
    // being constructed, which is why allRows() can hand out a reference to it. A row and its
    // field point to the same descriptor.
    std::vector<Row> rows;
    // Cache from image URL to descriptor. It must be declared before the three image rows near the
    // end of the table, since their initializers already insert into it.
    std::map<std::string, AssetDescriptorPtr> imageDescriptors;
    // Tutorial gestures by id. These descriptors are not in rows, so allRows() does not show them
    // and contentManifest() has to add their labels separately.
    std::map<std::string, AssetDescriptorPtr> TUTORIAL_DESCRIPTORS;
    // Null until xmlMetaAssetDesc() is first called, and null again after a process reset. Having
    // no row, it appears neither in allRows() nor in the manifest.
    AssetDescriptorPtr xmlMetaDataAssetsDescriptor;
    // Reset with the process: the options go to the content manager again on the next use.
    bool optionsApplied = false;

    // Records a whole library. The fourth Row value is false for this kind and true for the other
    // two, and the File rows are also the ones without an accessor in the VESS_ASSET_ROW list. The
    // descriptor is returned as well as stored, so that one initializer fills both the field and
    // the row.
    AssetDescriptorPtr file(const char* name, Made made, AssetDescriptorPtr ad) {
        rows.push_back({name, Kind::File, made, false, ad});
        return ad;
    }
    // Records one exported symbol of a library. It takes a finished descriptor because symbols are
    // made in several ways; the made value tells a reader of allRows() which one was used.
    AssetDescriptorPtr symbol(const char* name, Made made, AssetDescriptorPtr ad) {
        rows.push_back({name, Kind::Symbol, made, true, ad});
        return ad;
    }
    // Makes a symbol from a library descriptor that already exists, so the path is written once,
    // in the library's own field. The library is dereferenced straight away and must therefore be
    // declared above the symbol. Inside this body the parameter hides the method file() of the
    // same name.
    AssetDescriptorPtr derived(const char* name, const AssetDescriptorPtr& file, const char* exportName) {
        return symbol(name, Made::Derived, file->makeInstanceDescriptor(exportName));
    }
    // Makes a symbol from a path through the general AssetDescriptor factory, leaving the other
    // arguments at that factory's defaults. Rows made through makeAssetDescriptor() instead pass
    // the access, location and weak-reference arguments explicitly, so swapping one for the other
    // may change more than the recorded Made value.
    AssetDescriptorPtr direct(const char* name, const std::string& library, const char* exportName) {
        return symbol(name, Made::Direct, AssetDescriptor::makeAssetDescriptor(library, exportName));
    }
    // Records a loose file or folder that is not opened by export name. It differs from symbol()
    // just in the Kind it stores.
    AssetDescriptorPtr single(const char* name, Made made, AssetDescriptorPtr ad) {
        rows.push_back({name, Kind::Single, made, true, ad});
        return ad;
    }
    // Returns one shared descriptor per URL. The weak-reference flag counts only when the entry is
    // created: if a URL was first asked for with true, a later call with false gets the existing
    // descriptor, flag unchanged. It adds no row, so an image that belongs in the table must also
    // pass through single().
    AssetDescriptorPtr imageDescriptor(const std::string& url, bool useWeakReference) {
        // operator[] inserts a null pointer for a new URL, and the reference lets the code below
        // fill that same slot without a second lookup. References into a std::map stay valid when
        // other entries are added.
        auto& entry = imageDescriptors[url];
        // Null means that the URL is new, or that an earlier attempt to create its descriptor
        // threw before the slot was filled; in both cases it is created now.
        if (!entry) {
            entry = AssetDescriptor::makeAssetDescriptor(url, {}, false, AssetAccessEnum::AUTO,
                                                         AssetLocationEnum::AUTO, 0, useWeakReference);
        }
        return entry;
    }

    // First row of the table, and so the first library in the manifest. The HUD symbols that
    // follow repeat the HUD_SWF path through direct() instead of deriving from this field, but
    // since their path is the same text they end up under the same library entry.
    AssetDescriptorPtr HUD_FILE = file("HUD_FILE", Made::Table, makeAssetDescriptor(HUD_SWF));
    // The first string is the row name, which must equal the field name for the accessor and the
    // row to agree. The last string is the symbol's export name inside the library, and the two
    // need not match.
    AssetDescriptorPtr energyHUD = direct("energyHUD", HUD_SWF, "energyHUD");
    AssetDescriptorPtr goldHUD = direct("goldHUD", HUD_SWF, "goldHUD");
    AssetDescriptorPtr coinHUD = direct("coinHUD", HUD_SWF, "coinHUD");
    AssetDescriptorPtr xpHUD = direct("xpHUD", HUD_SWF, "xpHUD");
    AssetDescriptorPtr zoomOutButton = direct("zoomOutButton", HUD_SWF, "zoomOutButton");
    // Row name and export name differ here: callers ask for allQuestsBtn and the library is asked
    // for "collectionsBtn". The same holds for friendInfoBtn and toDavaveButton below, so renaming
    // a field must not be carried over to its export string.
    AssetDescriptorPtr allQuestsBtn = direct("allQuestsBtn", HUD_SWF, "collectionsBtn");
    AssetDescriptorPtr craftingBtn = direct("craftingBtn", HUD_SWF, "craftingBtn");
    AssetDescriptorPtr playBtn = direct("playBtn", HUD_SWF, "playBtn");
    AssetDescriptorPtr socialBtn = direct("socialBtn", HUD_SWF, "socialBtn");
    AssetDescriptorPtr backBtn = direct("backBtn", HUD_SWF, "backBtn");
    AssetDescriptorPtr friendInfoBtn = direct("friendInfoBtn", HUD_SWF, "friendInfoButton");
    AssetDescriptorPtr contextBkgGradient = direct("contextBkgGradient", HUD_SWF, "contextBkgGradient");
    AssetDescriptorPtr toDavaveButton = direct("toDavaveButton", HUD_SWF, "DavaveButton");
    AssetDescriptorPtr alert = direct("alert", HUD_SWF, "alert");
    // Separate from HUD_FILE because its path also varies by $PLATFORM$. It must stay above
    // optionsBtn, which is derived from it.
    AssetDescriptorPtr HUD_DEVICE_FILE =
        file("HUD_DEVICE_FILE", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "hud/$PLATFORM$/$UISCALE$/HUD_Device")));
    AssetDescriptorPtr optionsBtn = derived("optionsBtn", HUD_DEVICE_FILE, "optionsBtn");
    // $FLASH$/swf/hud/$UISCALE$/t3icon
    AssetDescriptorPtr t3Icon = direct("t3Icon", clip(std::string(HUD_PATH) + "t3icon"), "T3icon");
    // $FLASH$/swf/hud/$UISCALE$/Zeppelin
    AssetDescriptorPtr zeppelinIcon = direct("zeppelinIcon", ZEPPELIN_SWF, "zeppelin");
    // $FLASH$/swf/hud/$UISCALE$/KingdomUnlock
    AssetDescriptorPtr kingdomPreviewHolder = symbol(
        "kingdomPreviewHolder", Made::Table, makeAssetDescriptor(KingdomUnlockSWF, "KingdomPreviewHolder"));
    // $FLASH$/swf/hud/$UISCALE$/UnlockPopup
    AssetDescriptorPtr previewHolder =
        symbol("previewHolder", Made::Table, makeAssetDescriptor(UnlockPopUpSWF, "PreviewHolder"));
    // The unlock and kingdom-unlock libraries have no File row of their own. They still reach the
    // manifest, because it registers a library for each symbol row it meets as well as for File
    // rows.
    AssetDescriptorPtr craftTile =
        symbol("craftTile", Made::Table, makeAssetDescriptor(UnlockPopUpSWF, "CraftTile"));
    // $FLASH$/swf/shared/$UISCALE$/Loader_rainbowring_zeppelin_large
    AssetDescriptorPtr LOADING_SYMBOL =
        symbol("LOADING_SYMBOL", Made::Persistent,
               makePersistentFileDescriptor(
                   clip("$FLASH$/swf/shared/$UISCALE$/Loader_rainbowring_zeppelin_large"), "mini_loader"));
    // LoadingBar is the library and loadingBar, right after it, is the symbol inside; only the
    // case of the first letter tells them apart. The same pattern returns with T3Popup and
    // t3Popup. The accessor list exposes the lower-case symbol, while the preloader set uses the
    // library.
    AssetDescriptorPtr LoadingBar =
        file("LoadingBar", Made::Table,
             makeAssetDescriptor(clip("$FLASH$/embed/common/loader/$UISCALE$/KingdomLoadingProgressBar")));
    AssetDescriptorPtr loadingBar = derived("loadingBar", LoadingBar, "LoadingBar");
    // Comes from the application package: the factory puts "app:/" in front, so the id becomes
    // "app:/$BUNDLED$/common/ui/popups/$UISCALE$/General_Popup" plus the clip extension. In the
    // manifest that prefix marks the whole library as packaged, and the buttons and popups derived
    // from it are labels of the same library.
    AssetDescriptorPtr GenericPopupFile =
        file("GenericPopupFile", Made::Package,
             makeBundledAssetDescriptor(clip("$BUNDLED$/common/ui/popups/$UISCALE$/General_Popup")));
    AssetDescriptorPtr genericPopup = derived("genericPopup", GenericPopupFile, "GenericPopup");
    AssetDescriptorPtr genericPopup1 = derived("genericPopup1", GenericPopupFile, "GenericPopup1");
    AssetDescriptorPtr popupBackButton = derived("popupBackButton", GenericPopupFile, "BackBtn");
    AssetDescriptorPtr popupCloseButton = derived("popupCloseButton", GenericPopupFile, "CloseBtn");
    AssetDescriptorPtr popupCloseButtonSmall =
        derived("popupCloseButtonSmall", GenericPopupFile, "closeBtnSmall");
    AssetDescriptorPtr GreenButton = derived("GreenButton", GenericPopupFile, "GreenButton");
    AssetDescriptorPtr ExitButton = derived("ExitButton", GenericPopupFile, "ExitButton");
    AssetDescriptorPtr GreenButtonSmall = derived("GreenButtonSmall", GenericPopupFile, "GreenButtonSmall");
    AssetDescriptorPtr OrangeButtonSmall =
        derived("OrangeButtonSmall", GenericPopupFile, "OrangeButtonSmall");
    AssetDescriptorPtr BlueButtonSmall = derived("BlueButtonSmall", GenericPopupFile, "BlueButtonSmall");
    AssetDescriptorPtr BuyWithPriceButton =
        derived("BuyWithPriceButton", GenericPopupFile, "BuyWithPriceButton");
    AssetDescriptorPtr FBLogout_Btn = derived("FBLogout_Btn", GenericPopupFile, "FBLogout_Btn");
    // Goes through makeAssetDescriptor(), which asks for a weak reference, unlike the
    // PopupBackgroundsFile library a few rows further down.
    AssetDescriptorPtr PopupFile =
        file("PopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/PopupViews")));
    AssetDescriptorPtr popupBGPaper = derived("popupBGPaper", PopupFile, "PopupBG_Paper");
    AssetDescriptorPtr popupMetalHeader = derived("popupMetalHeader", PopupFile, "PopupMetalHeader");
    AssetDescriptorPtr paperMc = derived("paperMc", PopupFile, "PaperMc");
    AssetDescriptorPtr paperType2 = derived("paperType2", PopupFile, "PaperType2");
    // Made with the weak-reference flag off, as are LOADING_SYMBOL, HOG_LOADER_FILE and
    // SocialMeterFile. Using makeAssetDescriptor() here instead would turn the flag on, so keep
    // the factory and the Made::Persistent marker in agreement when either one changes.
    AssetDescriptorPtr PopupBackgroundsFile = file(
        "PopupBackgroundsFile", Made::Persistent,
        makePersistentFileDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/PopupBackgrounds")));
    AssetDescriptorPtr questListBG = derived("questListBG", PopupBackgroundsFile, "QuestListBackground");
    AssetDescriptorPtr smallPopupBG0 = derived("smallPopupBG0", PopupBackgroundsFile, "SmallPopupBG0");
    AssetDescriptorPtr smallPopupBG1 = derived("smallPopupBG1", PopupBackgroundsFile, "SmallPopupBG1");
    AssetDescriptorPtr t4QuestPageView = derived("t4QuestPageView", PopupBackgroundsFile, "t4QuestPage");
    AssetDescriptorPtr popupBackground = derived("popupBackground", PopupBackgroundsFile, "PopupBackground");
    AssetDescriptorPtr PopupForegroundsFile =
        file("PopupForegroundsFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/PopupForegrounds")));
    AssetDescriptorPtr sceneCompleteView =
        derived("sceneCompleteView", PopupForegroundsFile, "SceneCompleteView");
    AssetDescriptorPtr revisitSceneCompleteView =
        derived("revisitSceneCompleteView", PopupForegroundsFile, "RevisitSceneCompleteView");
    AssetDescriptorPtr socialSceneCompleteView =
        derived("socialSceneCompleteView", PopupForegroundsFile, "SocialSceneCompleteView");
    AssetDescriptorPtr levelUpView = derived("levelUpView", PopupForegroundsFile, "LevelUpView");
    AssetDescriptorPtr kingdomCompleteView =
        derived("kingdomCompleteView", PopupForegroundsFile, "KingdomCompleteView");
    AssetDescriptorPtr kingdomUnlockPop = derived("kingdomUnlockPop", PopupForegroundsFile, "KingdomUnlock");
    AssetDescriptorPtr unlockPopup = derived("unlockPopup", PopupForegroundsFile, "UnlockBase");
    AssetDescriptorPtr questListView = derived("questListView", PopupForegroundsFile, "QuestListViewAsset");
    AssetDescriptorPtr InfoPopup =
        file("InfoPopup", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/Info-Pop-Up")));
    AssetDescriptorPtr infoButtonPopup = derived("infoButtonPopup", InfoPopup, "InfoPopup");
    AssetDescriptorPtr NewspaperPopup =
        file("NewspaperPopup", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/NewspaperPopup")));
    AssetDescriptorPtr newspaper = derived("newspaper", NewspaperPopup, "NewspaperPopup");
    AssetDescriptorPtr newspaperFB = derived("newspaperFB", NewspaperPopup, "NewspaperPopupFB");
    AssetDescriptorPtr newspaperTopLeft = derived("newspaperTopLeft", NewspaperPopup, "top_left");
    AssetDescriptorPtr newspaperRewardTile = derived("newspaperRewardTile", NewspaperPopup, "rewardTile");
    AssetDescriptorPtr newspaperRewardCollect =
        derived("newspaperRewardCollect", NewspaperPopup, "collectBG");
    AssetDescriptorPtr newspaperRewardCollected =
        derived("newspaperRewardCollected", NewspaperPopup, "collectedBG");
    AssetDescriptorPtr newspaperAssets = derived("newspaperAssets", NewspaperPopup, "assets");
    AssetDescriptorPtr dailyBonusPartition =
        derived("dailyBonusPartition", NewspaperPopup, "daily_bonus_partition");
    AssetDescriptorPtr burstlyBanner = derived("burstlyBanner", NewspaperPopup, "burstly_banner");
    // T3Popup is the library field and t3Popup the symbol derived from it. Passing the wrong one
    // to derived() still compiles, since both have the same pointer type.
    AssetDescriptorPtr T3Popup =
        file("T3Popup", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/T3Popup")));
    AssetDescriptorPtr t3Popup = derived("t3Popup", T3Popup, "T3Popup");
    AssetDescriptorPtr fbFrame = derived("fbFrame", T3Popup, "fb_popup_frame");
    AssetDescriptorPtr GameProgressPopup =
        file("GameProgressPopup", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/GameProgressPopup")));
    AssetDescriptorPtr davaveHousePopup = derived("davaveHousePopup", GameProgressPopup, "DavaveHouse");
    AssetDescriptorPtr davaveUpgradeTile = derived("davaveUpgradeTile", GameProgressPopup, "UpgradeTile");
    AssetDescriptorPtr progressTitle = derived("progressTitle", GameProgressPopup, "upgrade_title");
    AssetDescriptorPtr kingdomTitle = derived("kingdomTitle", GameProgressPopup, "kingdom_title");
    AssetDescriptorPtr kingdomTile = derived("kingdomTile", GameProgressPopup, "KingdomTile");
    // The export name "CraftingLockOverlay" also occurs in FBPopupFile, under
    // crafting_lockOverlay. They are separate symbols in separate libraries: the manifest drops
    // repeated labels within one library, not across libraries, so both are kept.
    AssetDescriptorPtr tile_lockOverlay =
        derived("tile_lockOverlay", GameProgressPopup, "CraftingLockOverlay");
    AssetDescriptorPtr ComingSoonPopupFile =
        file("ComingSoonPopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/ComingSoonPopup")));
    AssetDescriptorPtr comingSoonPopupView =
        derived("comingSoonPopupView", ComingSoonPopupFile, "ComingSoonPopup");
    AssetDescriptorPtr GameUpdatePopupFile =
        file("GameUpdatePopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/GameUpdatePopup")));
    AssetDescriptorPtr gameUpdatePopupView =
        derived("gameUpdatePopupView", GameUpdatePopupFile, "GameUpdatePopup");
    AssetDescriptorPtr MobileWelcomePopupFile =
        file("MobileWelcomePopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/mobile-welcome")));
    AssetDescriptorPtr mobileWelcomePopup =
        derived("mobileWelcomePopup", MobileWelcomePopupFile, "mobilewelcomepopup");
    AssetDescriptorPtr AccountConflictFile =
        file("AccountConflictFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/AccountConflict")));
    AssetDescriptorPtr accountConflictPopup =
        derived("accountConflictPopup", AccountConflictFile, "AccountConflictPopup");
    AssetDescriptorPtr SceneSelectorFile =
        file("SceneSelectorFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/SceneSelectorView")));
    AssetDescriptorPtr sceneSelectorView =
        derived("sceneSelectorView", SceneSelectorFile, "SceneSelectorView");
    AssetDescriptorPtr sceneSelectorLocationTile =
        derived("sceneSelectorLocationTile", SceneSelectorFile, "SceneSelectorLocationTile");
    AssetDescriptorPtr FBPopupFile =
        file("FBPopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/PopupViews_FBAddons")));
    AssetDescriptorPtr webBuyFuelView_FBAsset =
        derived("webBuyFuelView_FBAsset", FBPopupFile, "WebBuyFuelView_FBAsset");
    AssetDescriptorPtr webPopupFrame = derived("webPopupFrame", FBPopupFile, "WebPopupFrame");
    AssetDescriptorPtr webHeaderLeft = derived("webHeaderLeft", FBPopupFile, "WebHeaderLeft");
    AssetDescriptorPtr webHeaderRight = derived("webHeaderRight", FBPopupFile, "WebHeaderRight");
    AssetDescriptorPtr craftingIntermediate =
        derived("craftingIntermediate", FBPopupFile, "CraftingIntermediatePopup");
    AssetDescriptorPtr craftTileWrapper = derived("craftTileWrapper", FBPopupFile, "CraftingSingleKingdomUI");
    AssetDescriptorPtr crafting_lockOverlay =
        derived("crafting_lockOverlay", FBPopupFile, "CraftingLockOverlay");
    AssetDescriptorPtr VovidavuPopup_File =
        file("VovidavuPopup_File", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/VovidavuPopup")));
    AssetDescriptorPtr vovidavuPopup = derived("vovidavuPopup", VovidavuPopup_File, "foreGroundPopup");
    // One library with two symbols: the popup and the full-screen transition. Fetching this file
    // covers both rows.
    AssetDescriptorPtr HogPlayReadyToStartPopupFile =
        file("HogPlayReadyToStartPopupFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "popups/$UISCALE$/HogPlayReadyToStartPopup")));
    AssetDescriptorPtr hogPlayReadyToStartPopup =
        derived("hogPlayReadyToStartPopup", HogPlayReadyToStartPopupFile, "HogPlayReadyToStartPopup");
    AssetDescriptorPtr hogPlayReadyToStartTransition =
        derived("hogPlayReadyToStartTransition", HogPlayReadyToStartPopupFile, "FullScreenTransition");
    // $FLASH$/swf/shared/$UISCALE$/Settings
    AssetDescriptorPtr settingsLabelBtn =
        symbol("settingsLabelBtn", Made::Table, makeAssetDescriptor(SETTINGS, "LabelButton"));
    AssetDescriptorPtr settingsToggleIcon =
        symbol("settingsToggleIcon", Made::Table, makeAssetDescriptor(SETTINGS, "SettingsIconBtn"));
    AssetDescriptorPtr settingsTitle =
        symbol("settingsTitle", Made::Table, makeAssetDescriptor(SETTINGS, "SettingsTitle"));
    AssetDescriptorPtr settingsOrvaneBtn =
        symbol("settingsOrvaneBtn", Made::Table, makeAssetDescriptor(SETTINGS, "OrvaneBtn"));
    AssetDescriptorPtr settingsBG =
        symbol("settingsBG", Made::Table, makeAssetDescriptor(SETTINGS, "SettingsBG"));
    AssetDescriptorPtr settingsMusicIcon =
        symbol("settingsMusicIcon", Made::Table, makeAssetDescriptor(SETTINGS, "MusicIcon"));
    AssetDescriptorPtr settingsSoundsIcon =
        symbol("settingsSoundsIcon", Made::Table, makeAssetDescriptor(SETTINGS, "SoundIcon"));
    AssetDescriptorPtr settingsFBIcon =
        symbol("settingsFBIcon", Made::Table, makeAssetDescriptor(SETTINGS, "FaceBookIcon"));
    AssetDescriptorPtr settingsGCIcon =
        symbol("settingsGCIcon", Made::Table, makeAssetDescriptor(SETTINGS, "GameCenterIcon"));
    AssetDescriptorPtr settingsGPIcon =
        symbol("settingsGPIcon", Made::Table, makeAssetDescriptor(SETTINGS, "GooglePlayIcon"));
    AssetDescriptorPtr settingsLanguageBtn =
        symbol("settingsLanguageBtn", Made::Table, makeAssetDescriptor(SETTINGS, "LanguageButton"));
    AssetDescriptorPtr xPromoTile =
        symbol("xPromoTile", Made::Table, makeAssetDescriptor(SETTINGS, "PromoTile"));
    // One of the two libraries returned by fetchResourcesNeedToDownloadAfterP1Data(), so it has to
    // stay a field of its own even though a single symbol is derived from it.
    AssetDescriptorPtr DAVAVE_SWF =
        file("DAVAVE_SWF", Made::Table, makeAssetDescriptor(clip("$FLASH$/swf/shared/$UISCALE$/Davave")));
    AssetDescriptorPtr socialMeterPopup = derived("socialMeterPopup", DAVAVE_SWF, "SocialMeterPopup");
    // $FLASH$/swf/shared/$UISCALE$/QuestAssets
    AssetDescriptorPtr tier2IconOverlay = direct("tier2IconOverlay", QUEST_ASSETS, "Tier2IconOverlay");
    // QUEST_ASSETS and HOG_CONTEXT_SWF are constants of the class and not of this source file.
    // Neither library has a File row, so preloaderSet() makes a whole-library descriptor for each
    // of them itself.
    AssetDescriptorPtr questIconSelectedBG = direct("questIconSelectedBG", QUEST_ASSETS, "QuestIconBG");
    AssetDescriptorPtr tier2TimeBanner = direct("tier2TimeBanner", QUEST_ASSETS, "T2ExpirationCornerBanner");
    AssetDescriptorPtr questRwdPopup = direct("questRwdPopup", QUEST_ASSETS, "questRewardPopup");
    AssetDescriptorPtr hudQuestIconAssets = direct("hudQuestIconAssets", QUEST_ASSETS, "quest_icon");
    AssetDescriptorPtr questFlag = direct("questFlag", QUEST_ASSETS, "CTAArrow");
    // Uses the same library and export as questFlag, "CTAArrow". The two rows stay separate so
    // that each can be changed alone; the manifest lists the label once.
    AssetDescriptorPtr tutorialArrow = direct("tutorialArrow", QUEST_ASSETS, "CTAArrow");
    AssetDescriptorPtr rightMark = direct("rightMark", QUEST_ASSETS, "checkMark");
    AssetDescriptorPtr questIconImage = direct("questIconImage", QUEST_ASSETS, "QuestIconImage");
    // $FLASH$/swf/shared/$UISCALE$/Quest_Dialog
    AssetDescriptorPtr conversationPanel =
        direct("conversationPanel", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"), "gradient");
    // Quest_Dialog has no path constant, so each of its symbol rows spells the path out again. A
    // change to the path has to be made in all of them, or the manifest will show two libraries
    // where there was one.
    AssetDescriptorPtr dialogBox =
        direct("dialogBox", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"), "dialog_box");
    AssetDescriptorPtr questBannerAnimation =
        direct("questBannerAnimation", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"), "questBanner");
    AssetDescriptorPtr questOpeningFlowAnimation =
        direct("questOpeningFlowAnimation", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"),
               "questOpeningFlowAnimation");
    AssetDescriptorPtr questClosingFlowAnimation =
        direct("questClosingFlowAnimation", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"),
               "questClosingFlowAnimation");
    AssetDescriptorPtr openingInkSplat =
        direct("openingInkSplat", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"), "openingInkSplat");
    AssetDescriptorPtr closingInkSplat =
        direct("closingInkSplat", clip("$FLASH$/swf/shared/$UISCALE$/Quest_Dialog"), "closingInkSplat");
    // $FLASH$/swf/shared/$UISCALE$/speedUpPopup
    AssetDescriptorPtr speedUpButton = direct("speedUpButton", SPEED_UP_POPUP, "buttonSpeedUp");
    AssetDescriptorPtr yesButton = direct("yesButton", SPEED_UP_POPUP, "yesButton");
    // $FLASH$/swf/shared/$UISCALE$/TradingPost
    AssetDescriptorPtr TPTradeBtn = direct("TPTradeBtn", TRADING_POST, "tradeBtn");
    AssetDescriptorPtr TPOTile = direct("TPOTile", TRADING_POST, "TradeOutputTile");
    AssetDescriptorPtr TPOImageHolder = direct("TPOImageHolder", TRADING_POST, "TradeOutputImageHolder");
    AssetDescriptorPtr TPOBuySilverTile = direct("TPOBuySilverTile", TRADING_POST, "BuySilverTile");
    AssetDescriptorPtr TPOBuySilverTileWithButton =
        direct("TPOBuySilverTileWithButton", TRADING_POST, "BuySilverTileWithButton");
    AssetDescriptorPtr TPOBuyFuelTile_FB = direct("TPOBuyFuelTile_FB", TRADING_POST, "BuyFuelTile_FBAsset");
    AssetDescriptorPtr TPOGemCounter = direct("TPOGemCounter", TRADING_POST, "GemCounter");
    AssetDescriptorPtr craftItemTile = direct("craftItemTile", TRADING_POST, "craftItemTile");
    AssetDescriptorPtr craftTypeImageHolder =
        direct("craftTypeImageHolder", TRADING_POST, "craftTypeImageholder");
    AssetDescriptorPtr craftTypeTile = direct("craftTypeTile", TRADING_POST, "craftTypeTile");
    // $FLASH$/swf/shared/$UISCALE$/Unlocked_Reward_Popup
    AssetDescriptorPtr UnlockedRewardPopup =
        direct("UnlockedRewardPopup", clip("$FLASH$/swf/shared/$UISCALE$/Unlocked_Reward_Popup"),
               "UnlockedRewardPopup");
    // A preloaded library made with the weak-reference flag off. Its forward and reverse
    // animations are derived from this one descriptor.
    AssetDescriptorPtr HOG_LOADER_FILE =
        file("HOG_LOADER_FILE", Made::Persistent,
             makePersistentFileDescriptor(clip("$FLASH$/swf/shared/$UISCALE$/InklingLoaderInOutScene")));
    AssetDescriptorPtr loaderInklings = derived("loaderInklings", HOG_LOADER_FILE, "loader_inklings");
    AssetDescriptorPtr loaderInklingsReverse =
        derived("loaderInklingsReverse", HOG_LOADER_FILE, "loader_inklings_reverse");
    AssetDescriptorPtr ToolTipsFile =
        file("ToolTipsFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "components/$UISCALE$/ToolTips")));
    AssetDescriptorPtr ToolTipBody = derived("ToolTipBody", ToolTipsFile, "ToolTip_Body");
    AssetDescriptorPtr ToolTipDownArrow = derived("ToolTipDownArrow", ToolTipsFile, "Down_Arrow");
    AssetDescriptorPtr ScrollComponents =
        file("ScrollComponents", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "components/$UISCALE$/ScrollComponents")));
    AssetDescriptorPtr scrollBar = derived("scrollBar", ScrollComponents, "ScrollBar");
    AssetDescriptorPtr scrollColumnTop = derived("scrollColumnTop", ScrollComponents, "ScrollColumnTop");
    AssetDescriptorPtr scrollColumnBottom =
        derived("scrollColumnBottom", ScrollComponents, "ScrollColumnBottom");
    AssetDescriptorPtr scrollButtons = derived("scrollButtons", ScrollComponents, "ScrollButtons");
    AssetDescriptorPtr VideoUIFile =
        file("VideoUIFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "video/$UISCALE$/VideoComponents")));
    AssetDescriptorPtr subtitleTemplate = derived("subtitleTemplate", VideoUIFile, "SubtitleTemplate");
    AssetDescriptorPtr T4TileFile =
        file("T4TileFile", Made::Table, makeAssetDescriptor(clip(std::string(TILES_FOLDER) + "T4Tile")));
    AssetDescriptorPtr T4Tile = derived("T4Tile", T4TileFile, "revisit_quest_tile");
    AssetDescriptorPtr MiscTilesFile = file(
        "MiscTilesFile", Made::Table, makeAssetDescriptor(clip(std::string(TILES_FOLDER) + "MiscTiles")));
    AssetDescriptorPtr paperTab = derived("paperTab", MiscTilesFile, "PaperTab");
    AssetDescriptorPtr messageTab = derived("messageTab", MiscTilesFile, "MessageTab");
    AssetDescriptorPtr inventoryTile = derived("inventoryTile", MiscTilesFile, "InventoryTile");
    AssetDescriptorPtr categoryTitleBar = derived("categoryTitleBar", MiscTilesFile, "CategoryTitleBar");
    AssetDescriptorPtr levelupRewardTile = derived("levelupRewardTile", MiscTilesFile, "levelupRewardTile");
    AssetDescriptorPtr askForItemTile = derived("askForItemTile", MiscTilesFile, "AskForItemTile");
    AssetDescriptorPtr askForItemTileWeb = derived("askForItemTileWeb", MiscTilesFile, "AskForItemTileWeb");
    AssetDescriptorPtr QuestBookTiles =
        file("QuestBookTiles", Made::Table,
             makeAssetDescriptor(clip(std::string(QUESTBOOK_FOLDER) + "QuestBookTiles")));
    AssetDescriptorPtr questListTile = derived("questListTile", QuestBookTiles, "QuestListTile");
    AssetDescriptorPtr progressBarUI = derived("progressBarUI", QuestBookTiles, "progressUI");
    AssetDescriptorPtr questIconLockSymbol = derived("questIconLockSymbol", QuestBookTiles, "lockIcon");
    AssetDescriptorPtr questCompleteSymbol = derived("questCompleteSymbol", QuestBookTiles, "CheckMarkMC");
    // Built from UI_FOLDER, not QUESTBOOK_FOLDER, because $PLATFORM$ must stand between
    // "questbook/" and the scale folder.
    AssetDescriptorPtr QuestBookFile = file(
        "QuestBookFile", Made::Table,
        makeAssetDescriptor(clip(std::string(UI_FOLDER) + "questbook/$PLATFORM$/$UISCALE$/QuestBookView")));
    AssetDescriptorPtr questBookView = derived("questBookView", QuestBookFile, "QuestBookView_Asset");
    AssetDescriptorPtr questBookTile = derived("questBookTile", QuestBookFile, "QuestBookTile");
    AssetDescriptorPtr questBookLocationTile =
        derived("questBookLocationTile", QuestBookFile, "QuestBookLocationTile");
    AssetDescriptorPtr CraftingTiles =
        file("CraftingTiles", Made::Table,
             makeAssetDescriptor(clip(std::string(CRAFTING_FOLDER) + "$UISCALE$/CraftingTiles")));
    AssetDescriptorPtr pageIndicatorOff = derived("pageIndicatorOff", CraftingTiles, "PageIndicator_off");
    AssetDescriptorPtr pageIndicatorOn = derived("pageIndicatorOn", CraftingTiles, "PageIndicator_on");
    AssetDescriptorPtr craftRecipeTile = derived("craftRecipeTile", CraftingTiles, "CraftRecipeTile");
    AssetDescriptorPtr activeCraftTile = derived("activeCraftTile", CraftingTiles, "ActiveCraftTile");
    AssetDescriptorPtr energyDiscountBanner =
        derived("energyDiscountBanner", CraftingTiles, "EnergyDiscountBanner");
    AssetDescriptorPtr plusIcon = derived("plusIcon", CraftingTiles, "plusIcon");
    AssetDescriptorPtr equalsIcon = derived("equalsIcon", CraftingTiles, "equalsIcon");
    AssetDescriptorPtr rewardItemHolder = derived("rewardItemHolder", CraftingTiles, "RewardItemHolder");
    AssetDescriptorPtr verticalDivider = derived("verticalDivider", CraftingTiles, "VerticalDivider");
    AssetDescriptorPtr requirementNumber = derived("requirementNumber", CraftingTiles, "RequirementNumber");
    AssetDescriptorPtr craftSlotTile = derived("craftSlotTile", CraftingTiles, "CraftSlotTile");
    AssetDescriptorPtr infoDialog = derived("infoDialog", CraftingTiles, "infoDialog");
    AssetDescriptorPtr CraftedEverythingCompleteStamp =
        file("CraftedEverythingCompleteStamp", Made::Table,
             makeAssetDescriptor(clip(std::string(CRAFTING_FOLDER) + "$UISCALE$/Crafting-Complete-Stamp")));
    AssetDescriptorPtr craftedEverythingCompleteStampMC =
        derived("craftedEverythingCompleteStampMC", CraftedEverythingCompleteStamp, "CraftedEverything_MC");
    // The one crafting library that varies by $DEVICE$ as well as by scale; CraftingTiles above
    // holds the tiles that are the same on every device.
    AssetDescriptorPtr CraftingTilesDevice = file(
        "CraftingTilesDevice", Made::Table,
        makeAssetDescriptor(clip(std::string(CRAFTING_FOLDER) + "$DEVICE$/$UISCALE$/CraftingTilesDevice")));
    // Shares the export name "KingdomTile" with the kingdomTile row, which comes from
    // GameProgressPopup. The library, not the label, decides which symbol a caller gets.
    AssetDescriptorPtr craftKingdomTile = derived("craftKingdomTile", CraftingTilesDevice, "KingdomTile");
    AssetDescriptorPtr CraftingFile =
        file("CraftingFile", Made::Table,
             makeAssetDescriptor(clip(std::string(CRAFTING_FOLDER) + "$UISCALE$/CraftingSingle")));
    AssetDescriptorPtr craftKingdomViewLayout =
        derived("craftKingdomViewLayout", CraftingFile, "CraftKingdomViewLayout");
    AssetDescriptorPtr craftDescriptionText =
        derived("craftDescriptionText", CraftingFile, "CraftDescriptionText");
    AssetDescriptorPtr inventoryBtn = derived("inventoryBtn", CraftingFile, "InventoryBtn");
    AssetDescriptorPtr rewardsBarLabel = derived("rewardsBarLabel", CraftingFile, "RewardsBarLabel");
    AssetDescriptorPtr rewardsBarLabel_FB = derived("rewardsBarLabel_FB", CraftingFile, "RewardsBarLabel_FB");
    AssetDescriptorPtr craftSlotsBtn = derived("craftSlotsBtn", CraftingFile, "SlotsBtn");
    AssetDescriptorPtr craftSuppliesBtn = derived("craftSuppliesBtn", CraftingFile, "SuppliesBtn");
    AssetDescriptorPtr craftKingdomView = derived("craftKingdomView", CraftingFile, "CraftKingdomViewMc");
    AssetDescriptorPtr craftrippleAnimation =
        derived("craftrippleAnimation", CraftingFile, "RippleAnimationMc");
    AssetDescriptorPtr craftSlotSign = derived("craftSlotSign", CraftingFile, "CraftSlotSign");
    AssetDescriptorPtr craftSlotsOverlay = derived("craftSlotsOverlay", CraftingFile, "CraftSlotsOverlay");
    AssetDescriptorPtr CraftingBackgroundsFile =
        file("CraftingBackgroundsFile", Made::Table,
             makeAssetDescriptor(clip(std::string(CRAFTING_FOLDER) + "$UISCALE$/CraftingBackgrounds")));
    AssetDescriptorPtr craftItemTileContainer =
        derived("craftItemTileContainer", CraftingBackgroundsFile, "CraftPaperOverlay");
    AssetDescriptorPtr recipeRewardsBG =
        derived("recipeRewardsBG", CraftingBackgroundsFile, "RecipeRewardsBG");
    // The source of most social rows below, from login views to message tiles. It is fetched in
    // the secondary step, together with FriendLadder_File and SocialTiles_File.
    AssetDescriptorPtr SocialFile =
        file("SocialFile", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "social/$UISCALE$/Social_v2")));
    AssetDescriptorPtr facebookLoginView = derived("facebookLoginView", SocialFile, "FacebookLoginView");
    AssetDescriptorPtr gameCenterLoginView =
        derived("gameCenterLoginView", SocialFile, "GameCenterLoginView");
    AssetDescriptorPtr googlePlayLoginView =
        derived("googlePlayLoginView", SocialFile, "GooglePlayLoginView");
    AssetDescriptorPtr requestFromFriendView =
        derived("requestFromFriendView", SocialFile, "AskForItemPanelView");
    AssetDescriptorPtr messageCenterFriendsContent =
        derived("messageCenterFriendsContent", SocialFile, "FriendsTabContent");
    AssetDescriptorPtr messageCenterMessagesContent =
        derived("messageCenterMessagesContent", SocialFile, "MessagesTabContent");
    AssetDescriptorPtr messageCenterGiftsContent =
        derived("messageCenterGiftsContent", SocialFile, "GiftsTabContent");
    AssetDescriptorPtr messageCenterFriendsHelpContent =
        derived("messageCenterFriendsHelpContent", SocialFile, "FriendHelpHolder");
    AssetDescriptorPtr messagecenterPageFlipButton =
        derived("messagecenterPageFlipButton", SocialFile, "PageSelector");
    AssetDescriptorPtr friendTile = derived("friendTile", SocialFile, "FriendTile");
    AssetDescriptorPtr inviteFriendTile = derived("inviteFriendTile", SocialFile, "InviteFriendTile");
    AssetDescriptorPtr giftTile = derived("giftTile", SocialFile, "GiftTile");
    AssetDescriptorPtr messageCenterButton = derived("messageCenterButton", SocialFile, "Button");
    AssetDescriptorPtr searchTextBox = derived("searchTextBox", SocialFile, "SearchTextBox");
    AssetDescriptorPtr messageCenterMessagesHolder =
        derived("messageCenterMessagesHolder", SocialFile, "MessagesHolder");
    AssetDescriptorPtr messageCenterMessagesHolderFB =
        derived("messageCenterMessagesHolderFB", SocialFile, "MessagesHolderFB");
    AssetDescriptorPtr messageCenterMessageTile =
        derived("messageCenterMessageTile", SocialFile, "MessageTile");
    AssetDescriptorPtr messagesExpandBtn =
        derived("messagesExpandBtn", SocialFile, "MessageTileExpandButton");
    AssetDescriptorPtr webMessageCollapsedProfileFrame =
        derived("webMessageCollapsedProfileFrame", SocialFile, "WebMessageCollapsedProfileFrame");
    AssetDescriptorPtr messageCenterWebMessageTile =
        derived("messageCenterWebMessageTile", SocialFile, "WebMessageGiftTile");
    AssetDescriptorPtr socialCommunityTop = derived("socialCommunityTop", SocialFile, "SocialCommunityTop");
    AssetDescriptorPtr socialFriendsBottomBar =
        derived("socialFriendsBottomBar", SocialFile, "SocialFriendsBottomBar");
    AssetDescriptorPtr socialFaceBookTop = derived("socialFaceBookTop", SocialFile, "SocialFaceBookTop");
    AssetDescriptorPtr horizontalDivider = derived("horizontalDivider", SocialFile, "horiz_rule");
    AssetDescriptorPtr friendHelpTile = derived("friendHelpTile", SocialFile, "FriendHelpTile");
    AssetDescriptorPtr socialInkDooberAnimation =
        derived("socialInkDooberAnimation", SocialFile, "socialink_doober_animation");
    AssetDescriptorPtr socialInkDooberAnimationAll =
        derived("socialInkDooberAnimationAll", SocialFile, "socialink_doober_animationALL");
    AssetDescriptorPtr clockDooberAnimation =
        derived("clockDooberAnimation", SocialFile, "clock_doober_animation");
    AssetDescriptorPtr clockDooberAnimationAll =
        derived("clockDooberAnimationAll", SocialFile, "clock_doober_animationALL");
    AssetDescriptorPtr mobileMessageCenterRefreshButton =
        derived("mobileMessageCenterRefreshButton", SocialFile, "MobileMessageCenterRefreshButton");
    AssetDescriptorPtr webMessageCenterRefreshButton =
        derived("webMessageCenterRefreshButton", SocialFile, "WebMessageRefreshButton");
    AssetDescriptorPtr noMessagesView = derived("noMessagesView", SocialFile, "NoMessagesView");
    AssetDescriptorPtr FriendLadder_File =
        file("FriendLadder_File", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "social/$UISCALE$/friendladder")));
    AssetDescriptorPtr friendladderPanel = derived("friendladderPanel", FriendLadder_File, "FriendPanelBg");
    // Made with the weak-reference flag off, whereas SOCIAL_METER_TILE_SWF beside it asks for a
    // weak reference, so the two social-meter libraries are not interchangeable in how they are
    // held.
    AssetDescriptorPtr SocialMeterFile =
        file("SocialMeterFile", Made::Persistent,
             makePersistentFileDescriptor(clip(std::string(UI_FOLDER) + "social/$UISCALE$/socialMeter")));
    AssetDescriptorPtr socialMeterAssets = derived("socialMeterAssets", SocialMeterFile, "foreground");
    AssetDescriptorPtr SOCIAL_METER_TILE_SWF =
        file("SOCIAL_METER_TILE_SWF", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "social/$UISCALE$/socialMeterTile")));
    AssetDescriptorPtr playSocialSceneTile =
        derived("playSocialSceneTile", SOCIAL_METER_TILE_SWF, "playscenetile");
    AssetDescriptorPtr SocialTiles_File =
        file("SocialTiles_File", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "social/$UISCALE$/SocialTiles")));
    AssetDescriptorPtr friendPanelTile = derived("friendPanelTile", SocialTiles_File, "FriendPanelTile");
    AssetDescriptorPtr friendTileSimple = derived("friendTileSimple", SocialTiles_File, "FriendTileSimple");
    AssetDescriptorPtr friendPanelInviteTile =
        derived("friendPanelInviteTile", SocialTiles_File, "FriendPanelInviteTile");
    AssetDescriptorPtr HOG_HUD_TILES =
        file("HOG_HUD_TILES", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "hog/$UISCALE$/HOGTiles")));
    AssetDescriptorPtr stdSceneObjTile = derived("stdSceneObjTile", HOG_HUD_TILES, "stdSceneObjTile");
    AssetDescriptorPtr sceneObjTile = derived("sceneObjTile", HOG_HUD_TILES, "sceneObjTile");
    AssetDescriptorPtr specialSceneObjTile =
        derived("specialSceneObjTile", HOG_HUD_TILES, "specialSceneObjTile");
    // Holds the parts of the scene HUD that differ per device, the background and the two side
    // bars. HOG_HUD_FILE below holds the parts that vary by scale alone, and the preloader set
    // needs both.
    AssetDescriptorPtr HOG_HUD_DEVICE_FILE =
        file("HOG_HUD_DEVICE_FILE", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "hog/$DEVICE$/$UISCALE$/HOGHUD_Device")));
    AssetDescriptorPtr hogHudBG = derived("hogHudBG", HOG_HUD_DEVICE_FILE, "hudBG");
    AssetDescriptorPtr hoghud_leftVBar = derived("hoghud_leftVBar", HOG_HUD_DEVICE_FILE, "left_vbar");
    AssetDescriptorPtr hoghud_rightVBar = derived("hoghud_rightVBar", HOG_HUD_DEVICE_FILE, "right_vbar");
    AssetDescriptorPtr HOG_HUD_FILE =
        file("HOG_HUD_FILE", Made::Table,
             makeAssetDescriptor(clip(std::string(UI_FOLDER) + "hog/$UISCALE$/HOGHUD")));
    AssetDescriptorPtr hogHudBottom = derived("hogHudBottom", HOG_HUD_FILE, "bottomBase");
    AssetDescriptorPtr hogInkPot = derived("hogInkPot", HOG_HUD_FILE, "inkPot");
    AssetDescriptorPtr magnifyGlassHint = derived("magnifyGlassHint", HOG_HUD_FILE, "mag_glass");
    AssetDescriptorPtr flashHint = derived("flashHint", HOG_HUD_FILE, "flashHint");
    AssetDescriptorPtr thermometerHint = derived("thermometerHint", HOG_HUD_FILE, "thermometerHint");
    AssetDescriptorPtr goggleHint = derived("goggleHint", HOG_HUD_FILE, "goggleIcon");
    AssetDescriptorPtr goggleCursor = derived("goggleCursor", HOG_HUD_FILE, "GoggleCursor");
    AssetDescriptorPtr tooManyClicks = derived("tooManyClicks", HOG_HUD_FILE, "too_many_clicks");
    // $FLASH$/swf/hog/$UISCALE$/ContextMenu
    AssetDescriptorPtr playSceneTile = direct("playSceneTile", HOG_CONTEXT_SWF, "playSceneTile");
    AssetDescriptorPtr t4PlaySceneTile = direct("t4PlaySceneTile", HOG_CONTEXT_SWF, "playSceneTileT4");
    AssetDescriptorPtr lockIcon = direct("lockIcon", HOG_CONTEXT_SWF, "lockIcon");
    AssetDescriptorPtr upgradeTile = direct("upgradeTile", HOG_CONTEXT_SWF, "upgrade_btn");
    AssetDescriptorPtr newSceneFlag = direct("newSceneFlag", HOG_CONTEXT_SWF, "NewSceneFlagAnimation");
    AssetDescriptorPtr sceneUnlockTile = direct("sceneUnlockTile", HOG_CONTEXT_SWF, "SceneUnlockedTile");
    AssetDescriptorPtr contextMenuBG = direct("contextMenuBG", HOG_CONTEXT_SWF, "bg");
    AssetDescriptorPtr nextBtn = direct("nextBtn", HOG_CONTEXT_SWF, "nextBtn");
    AssetDescriptorPtr prevBtn = direct("prevBtn", HOG_CONTEXT_SWF, "prevBtn");
    // $FLASH$/swf/hog/$UISCALE$/ContextMenuTooltip
    AssetDescriptorPtr contextMenuTooltip = direct("contextMenuTooltip", HOG_CONTEXT_TOOLTIP_SWF, "tooltip");
    AssetDescriptorPtr energyIcon = direct("energyIcon", HOG_CONTEXT_TOOLTIP_SWF, "energyIcon");
    AssetDescriptorPtr lsdContextMenuTooltip =
        direct("lsdContextMenuTooltip", HOG_CONTEXT_TOOLTIP_SWF, "LSDtooltip");
    AssetDescriptorPtr lsdTimerTile = direct("lsdTimerTile", HOG_CONTEXT_TOOLTIP_SWF, "timerTiles");
    // $FLASH$/swf/hog/$UISCALE$/quadrant_grid
    AssetDescriptorPtr unselectedQuadrant = direct("unselectedQuadrant", HOG_UI_SWF, "unselectedSlot");
    AssetDescriptorPtr selectedQuadrant = direct("selectedQuadrant", HOG_UI_SWF, "selectedSlot");
    AssetDescriptorPtr quadrantMiniMaptickMark = direct("quadrantMiniMaptickMark", HOG_UI_SWF, "tickMark");
    // $FLASH$/swf/hog/$UISCALE$/HogSceneIntro
    AssetDescriptorPtr sceneIntroPopup = direct("sceneIntroPopup", HOG_SCENE_INTRO, "SceneIntro");
    AssetDescriptorPtr SceneIntroBackground =
        direct("SceneIntroBackground", HOG_SCENE_INTRO, "SceneIntroBackground");
    AssetDescriptorPtr sceneIntroRewardTile =
        direct("sceneIntroRewardTile", HOG_SCENE_INTRO, "sceneIntroRewardTile");
    AssetDescriptorPtr sceneIntroRewardTile2 =
        direct("sceneIntroRewardTile2", HOG_SCENE_INTRO, "sceneIntroRewardTile2");
    AssetDescriptorPtr sceneIntroLsdThumbHolder =
        direct("sceneIntroLsdThumbHolder", HOG_SCENE_INTRO, "lsd_2_body");
    AssetDescriptorPtr lsdSpecialTile = direct("lsdSpecialTile", HOG_SCENE_INTRO, "lsd_special_tile");
    AssetDescriptorPtr sceneRewardDivider = direct("sceneRewardDivider", HOG_SCENE_INTRO, "divider");
    // $FLASH$/swf/hog/$UISCALE$/HogSceneFinish
    AssetDescriptorPtr sceneFinishRewardTile =
        direct("sceneFinishRewardTile", HOG_SCENE_FINISH, "sceneFinishRewardTile");
    AssetDescriptorPtr highScoreTile1 = direct("highScoreTile1", HOG_SCENE_FINISH, "highScoreTile");
    AssetDescriptorPtr highScoreTile2 = direct("highScoreTile2", HOG_SCENE_FINISH, "highScoreTile2");
    AssetDescriptorPtr goldIcon = direct("goldIcon", HOG_SCENE_FINISH, "gold");
    AssetDescriptorPtr silverIcon = direct("silverIcon", HOG_SCENE_FINISH, "silver");
    AssetDescriptorPtr bronzeIcon = direct("bronzeIcon", HOG_SCENE_FINISH, "bronze");
    AssetDescriptorPtr addFriend = direct("addFriend", HOG_SCENE_FINISH, "Add Friend");
    // $FLASH$/swf/hog/$DEVICE$/HOGTutorial
    AssetDescriptorPtr hogTutorial =
        symbol("hogTutorial", Made::Table, makeAssetDescriptor(TutorialSWF, "Tutorial"));
    // $FLASH$/swf/hog/SceneComplete
    AssetDescriptorPtr congratzPopup =
        direct("congratzPopup", clip("$FLASH$/swf/hog/SceneComplete"), "FinalModal");
    // $FLASH$/swf/base/progress_bar
    AssetDescriptorPtr progressBar =
        direct("progressBar", clip("$FLASH$/swf/base/progress_bar"), "progress_bar");
    // $FLASH$/swf/base/playerAvatarLevel
    AssetDescriptorPtr playerAvatar =
        direct("playerAvatar", clip("$FLASH$/swf/base/playerAvatarLevel"), "avatarLevelSprite");
    // The library of the gesture animations. No symbol rows derive from it: its two symbols are
    // kept in TUTORIAL_DESCRIPTORS, which is filled from the same path through gestureLibrary.
    AssetDescriptorPtr tutorialMCAssets =
        file("tutorialMCAssets", Made::Table,
             makeAssetDescriptor(clip(std::string(TUTORIAL_PATH) + "Hand_gesture_animations")));
    // Single files.
    AssetDescriptorPtr WorldHeader =
        single("WorldHeader", Made::Table,
               makeAssetDescriptor("$CATALOG$/img/backgrounds/header/$SCALE$/header.jpg"));
    AssetDescriptorPtr StandardBGTile =
        single("StandardBGTile", Made::Table,
               makeAssetDescriptor("$CATALOG$/img/backgrounds/tiles/standard/$SCALE$/background-tile.jpg"));
    AssetDescriptorPtr RevisitBGTile = single(
        "RevisitBGTile", Made::Table,
        makeAssetDescriptor("$CATALOG$/img/backgrounds/tiles/revisit/$SCALE$/revisit-background-tile.jpg"));
    AssetDescriptorPtr VideoSubtitlesFile =
        single("VideoSubtitlesFile", Made::Table,
               makeAssetDescriptor("$CATALOG$/xml/subtitles/en_us/subtitles.xml"));
    // A packaged file that is not a clip library. Through its "app:/" prefix it lands in the
    // manifest's packagedFiles; gameNotfiCons below is the other row treated this way.
    AssetDescriptorPtr videoSkipButton =
        single("videoSkipButton", Made::Package,
               makeBundledAssetDescriptor("$BUNDLED$/common/ui/video/$UISCALE$/video_skip.png"));
    AssetDescriptorPtr gameNotfiCons =
        single("gameNotfiCons", Made::Package, makeBundledAssetDescriptor("$BUNDLED$/icons/icon114x114.png"));
    AssetDescriptorPtr tutorialAssets =
        single("tutorialAssets", Made::Direct,
               AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/videos/intro.flv"));
    // Names a folder, ending in a slash, not a file, and so do effectAssets and particlesAssets.
    // Having neither the clip extension nor the package prefix, such rows are skipped by
    // contentManifest().
    AssetDescriptorPtr sceneAssets =
        single("sceneAssets", Made::Direct, AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/scenes/"));
    AssetDescriptorPtr effectAssets = single(
        "effectAssets", Made::Direct, AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/effects/"));
    AssetDescriptorPtr particlesAssets = single(
        "particlesAssets", Made::Direct, AssetDescriptor::makeAssetDescriptor("$CATALOG$/assets/particles/"));
    AssetDescriptorPtr circleFlowingUpwardsPex = single(
        "circleFlowingUpwardsPex", Made::Direct,
        AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/circles_flowingupwards.pex"));
    // The file is a .jxr despite the field's name, and its stem "circle_blurred1" differs from
    // that of circles_flowingupwards.pex. The manifest pairs a particle file with its texture by
    // equal stem, so these two would not be paired if they were added to the preloader set.
    AssetDescriptorPtr circlePNG =
        single("circlePNG", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/circle_blurred1.jxr"));
    AssetDescriptorPtr ringOvalPex =
        single("ringOvalPex", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "ring_oval.pex"));
    AssetDescriptorPtr objectTrailPex =
        single("objectTrailPex", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/object_trail.pex"));
    // Goes with object_effect.jxr from the next row, whose stem is different too. Code that needs
    // both has to name both rows, as the texture cannot be worked out from this path.
    AssetDescriptorPtr objectFoundPex =
        single("objectFoundPex", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/object_found.pex"));
    AssetDescriptorPtr objectFoundPng =
        single("objectFoundPng", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/object_effect.jxr"));
    AssetDescriptorPtr specialObjectFoundPng = single(
        "specialObjectFoundPng", Made::Direct,
        AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/object_effect_special.jxr"));
    AssetDescriptorPtr speicalObjectFoundPex = single(
        "speicalObjectFoundPex", Made::Direct,
        AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/object_found_special.pex"));
    // Like ring_oval.pex, this texture lies directly in the pex folder without a $SCALE$ part, so
    // one file serves all scales.
    AssetDescriptorPtr ovalPNG = single(
        "ovalPNG", Made::Direct, AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "oval_1.jxr"));
    // This row and magGlassHintPng share the stem "HintFX_sparklering" and the same folder. Both
    // are in the preloader set, and contentManifest() relies on the equal stem to list them as a
    // pair; renaming one file alone would make that pair vanish from the manifest.
    AssetDescriptorPtr magGlassHintPex = single(
        "magGlassHintPex", Made::Direct,
        AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/HintFX_sparklering.pex"));
    AssetDescriptorPtr magGlassHintPng = single(
        "magGlassHintPng", Made::Direct,
        AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/HintFX_sparklering.jxr"));
    AssetDescriptorPtr UpgradeAnimationParticlesPex =
        single("UpgradeAnimationParticlesPex", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/upgrade_animation.pex"));
    AssetDescriptorPtr UpgradeAnimationParticlesPng =
        single("UpgradeAnimationParticlesPng", Made::Direct,
               AssetDescriptor::makeAssetDescriptor(std::string(PEX_PATH) + "$SCALE$/upgrade_animation.jxr"));
    AssetDescriptorPtr videoTutorialAsset =
        single("videoTutorialAsset", Made::Direct,
               AssetDescriptor::makeAssetDescriptor("$CATALOG$/tutorials/video.flv"));
    // Points to the same video file as videoTutorialAsset. They are separate rows, so either path
    // can be changed without touching the other.
    AssetDescriptorPtr videoQuestAsset =
        single("videoQuestAsset", Made::Direct,
               AssetDescriptor::makeAssetDescriptor("$CATALOG$/tutorials/video.flv"));
    // Goes through the cache as well as into rows. Made::ImageLoad is what makes
    // forgetProcessState() put the entry back after clearing the cache, so a row created by
    // imageDescriptor() must carry that value.
    AssetDescriptorPtr popupBGTexture =
        single("popupBGTexture", Made::ImageLoad, imageDescriptor(POPUP_BG_TEXTURE_URL, true));
    AssetDescriptorPtr paper1BGTexture =
        single("paper1BGTexture", Made::ImageLoad,
               imageDescriptor("$CATALOG$/assets/ui/popups/$OS$/$SCALE$/PaperOverlay_1.atf", true));
    // The last row. CHARACTER_ART_BASE_URL is turned into a std::string first, because two plain
    // character pointers cannot be joined with +.
    AssetDescriptorPtr META_DAVAVE_CHARACTER =
        single("META_DAVAVE_CHARACTER", Made::ImageLoad,
               imageDescriptor(std::string(CHARACTER_ART_BASE_URL) + "meta_davave_01.png", true));

    // The same path text as tutorialMCAssets, so the gesture labels fall under that library's
    // entry in the manifest. Being a member with an initializer, it is ready before the
    // constructor body uses it.
    const std::string gestureLibrary = clip(std::string(TUTORIAL_PATH) + "Hand_gesture_animations");

    // Runs after all field initializers. What it calls must not go through table(): the static
    // object is still under construction at this point, and entering its initialization again on
    // the same thread is undefined behaviour in C++. That is why the table calls its own
    // imageDescriptor() and the plain factories, never makeDescriptorForImageLoad().
    Table() {
        // contentManifest() repeats this list of ids and reads each with at(). An id added there
        // but not here would make at() throw std::out_of_range; an id added here but not there
        // would work at run time yet have no label in the manifest.
        for (const char* gesture : {"handZoom", "handSwipe"}) {
            TUTORIAL_DESCRIPTORS[gesture] = makeAssetDescriptor(gestureLibrary, gesture);
        }
    }

    // A new process has only the table's own image rows in the cache and no meta-data descriptor.
    void forgetProcessState() {
        // Drops the images that callers cached through makeDescriptorForImageLoad(). Shared
        // descriptors that are still held elsewhere are not affected by removing them from this
        // map.
        imageDescriptors.clear();
        // Puts the table's own image rows back with the same descriptor objects as before. Without
        // this, a request for the popup background URL after a reset would create a second
        // descriptor beside the one that popupBGTexture() returns.
        for (const auto& row : rows) {
            if (row.made == Made::ImageLoad) {
                // The key here is assetID(), whereas imageDescriptor() uses the URL it was given.
                // Lookups after a reset find the row as long as assetID() gives back that same
                // text.
                imageDescriptors[row.ad->assetID()] = row.ad;
            }
        }
        xmlMetaDataAssetsDescriptor.reset();
        // Makes the next table() call write the content manager options again. The rows themselves
        // are left alone, so references obtained from accessors before the reset still refer to
        // the same pointers.
        optionsApplied = false;
    }

    // Builds the list anew on each call and leaves out any device check.
    // fetchResourcesNeedToDownloadDuringPreloader() adds that check, while contentManifest() calls
    // this directly so that its result does not depend on the device it runs on.
    [[nodiscard]] std::vector<AssetDescriptorPtr> preloaderSet() const {
        // Order matters to no step in this table, but the contents do: contentManifest() searches
        // these 16 entries for particle files and their textures. conversationPanel is a symbol,
        // not a library; it is the entry that brings in Quest_Dialog, which has no File row.
        return {GenericPopupFile,
                conversationPanel,
                LoadingBar,
                makeAssetDescriptor(QUEST_ASSETS),
                HOG_HUD_FILE,
                HOG_HUD_DEVICE_FILE,
                HOG_LOADER_FILE,
                HOG_HUD_TILES,
                HUD_FILE,
                makeAssetDescriptor(HOG_CONTEXT_SWF),
                PopupBackgroundsFile,
                PopupFile,
                tutorialMCAssets,
                magGlassHintPex,
                magGlassHintPng,
                MobileWelcomePopupFile};
    }
};

// The single way to the shared table. It creates the table on first use, registers the reset hook
// once, and applies the content manager options when they are pending. Methods that return nothing
// from the table also call it for that last effect.
VessAssetDescriptorEnum::Table& VessAssetDescriptorEnum::table() {
    // A function-local static: C++ constructs it once, on the first pass through here, even with
    // several threads calling. Descriptors are therefore not created during program start-up
    // unless something calls in that early.
    static Table t;
    // The static bool exists to run track() a single time; its value is never read, hence
    // maybe_unused. The lambda can use t without capturing it because t has static storage, and it
    // is registered only after t is fully built.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::datatypes::VessAssetDescriptorEnum", [] { t.forgetProcessState(); },
        platform::ProcessReset::Scope::Process);
    // True on the first call and on the first call after forgetProcessState(). In between, table()
    // costs one test and leaves the manager's options alone, so a value changed elsewhere is not
    // overwritten at every access.
    if (!t.optionsApplied) {
        // Set before the content manager is reached, so that if instance() led back into table(),
        // that inner call would not enter this block again.
        t.optionsApplied = true;
        auto& content = r51core::assets::AssetsContentManager::instance();
        content.allowAutoBitmapCaching = false;
        content.retrieveImmediately = true;
    }
    return t;
}

// Writes an accessor whose name equals the field it returns. A new public row needs its field in
// Table, a declaration in the class and a line in the list below. The returned reference points
// into the static table, and since no code reassigns these fields it keeps its meaning across a
// process reset.
#define VESS_ASSET_ROW(name)                                                                                 \
    const AssetDescriptorPtr& VessAssetDescriptorEnum::name() {                                              \
        return table().name;                                                                                 \
    }
// The list follows the order of the fields and leaves out the File rows. Those reach callers
// through allRows() or through the fetch methods that return them.
VESS_ASSET_ROW(energyHUD)
VESS_ASSET_ROW(goldHUD)
VESS_ASSET_ROW(coinHUD)
VESS_ASSET_ROW(xpHUD)
VESS_ASSET_ROW(zoomOutButton)
VESS_ASSET_ROW(allQuestsBtn)
VESS_ASSET_ROW(craftingBtn)
VESS_ASSET_ROW(playBtn)
VESS_ASSET_ROW(socialBtn)
VESS_ASSET_ROW(backBtn)
VESS_ASSET_ROW(friendInfoBtn)
VESS_ASSET_ROW(contextBkgGradient)
VESS_ASSET_ROW(toDavaveButton)
VESS_ASSET_ROW(alert)
VESS_ASSET_ROW(optionsBtn)
VESS_ASSET_ROW(t3Icon)
VESS_ASSET_ROW(zeppelinIcon)
VESS_ASSET_ROW(kingdomPreviewHolder)
VESS_ASSET_ROW(previewHolder)
VESS_ASSET_ROW(craftTile)
VESS_ASSET_ROW(LOADING_SYMBOL)
VESS_ASSET_ROW(loadingBar)
VESS_ASSET_ROW(genericPopup)
VESS_ASSET_ROW(genericPopup1)
VESS_ASSET_ROW(popupBackButton)
VESS_ASSET_ROW(popupCloseButton)
VESS_ASSET_ROW(popupCloseButtonSmall)
VESS_ASSET_ROW(GreenButton)
VESS_ASSET_ROW(ExitButton)
VESS_ASSET_ROW(GreenButtonSmall)
VESS_ASSET_ROW(OrangeButtonSmall)
VESS_ASSET_ROW(BlueButtonSmall)
VESS_ASSET_ROW(BuyWithPriceButton)
VESS_ASSET_ROW(FBLogout_Btn)
VESS_ASSET_ROW(popupBGPaper)
VESS_ASSET_ROW(popupMetalHeader)
VESS_ASSET_ROW(paperMc)
VESS_ASSET_ROW(paperType2)
VESS_ASSET_ROW(questListBG)
VESS_ASSET_ROW(smallPopupBG0)
VESS_ASSET_ROW(smallPopupBG1)
VESS_ASSET_ROW(t4QuestPageView)
VESS_ASSET_ROW(popupBackground)
VESS_ASSET_ROW(sceneCompleteView)
VESS_ASSET_ROW(revisitSceneCompleteView)
VESS_ASSET_ROW(socialSceneCompleteView)
VESS_ASSET_ROW(levelUpView)
VESS_ASSET_ROW(kingdomCompleteView)
VESS_ASSET_ROW(kingdomUnlockPop)
VESS_ASSET_ROW(unlockPopup)
VESS_ASSET_ROW(questListView)
VESS_ASSET_ROW(infoButtonPopup)
VESS_ASSET_ROW(newspaper)
VESS_ASSET_ROW(newspaperFB)
VESS_ASSET_ROW(newspaperTopLeft)
VESS_ASSET_ROW(newspaperRewardTile)
VESS_ASSET_ROW(newspaperRewardCollect)
VESS_ASSET_ROW(newspaperRewardCollected)
VESS_ASSET_ROW(newspaperAssets)
VESS_ASSET_ROW(dailyBonusPartition)
VESS_ASSET_ROW(burstlyBanner)
VESS_ASSET_ROW(t3Popup)
VESS_ASSET_ROW(fbFrame)
VESS_ASSET_ROW(davaveHousePopup)
VESS_ASSET_ROW(davaveUpgradeTile)
VESS_ASSET_ROW(progressTitle)
VESS_ASSET_ROW(kingdomTitle)
VESS_ASSET_ROW(kingdomTile)
VESS_ASSET_ROW(tile_lockOverlay)
VESS_ASSET_ROW(comingSoonPopupView)
VESS_ASSET_ROW(gameUpdatePopupView)
VESS_ASSET_ROW(mobileWelcomePopup)
VESS_ASSET_ROW(accountConflictPopup)
VESS_ASSET_ROW(sceneSelectorView)
VESS_ASSET_ROW(sceneSelectorLocationTile)
VESS_ASSET_ROW(webBuyFuelView_FBAsset)
VESS_ASSET_ROW(webPopupFrame)
VESS_ASSET_ROW(webHeaderLeft)
VESS_ASSET_ROW(webHeaderRight)
VESS_ASSET_ROW(craftingIntermediate)
VESS_ASSET_ROW(craftTileWrapper)
VESS_ASSET_ROW(crafting_lockOverlay)
VESS_ASSET_ROW(vovidavuPopup)
VESS_ASSET_ROW(hogPlayReadyToStartPopup)
VESS_ASSET_ROW(hogPlayReadyToStartTransition)
VESS_ASSET_ROW(settingsLabelBtn)
VESS_ASSET_ROW(settingsToggleIcon)
VESS_ASSET_ROW(settingsTitle)
VESS_ASSET_ROW(settingsOrvaneBtn)
VESS_ASSET_ROW(settingsBG)
VESS_ASSET_ROW(settingsMusicIcon)
VESS_ASSET_ROW(settingsSoundsIcon)
VESS_ASSET_ROW(settingsFBIcon)
VESS_ASSET_ROW(settingsGCIcon)
VESS_ASSET_ROW(settingsGPIcon)
VESS_ASSET_ROW(settingsLanguageBtn)
VESS_ASSET_ROW(xPromoTile)
VESS_ASSET_ROW(socialMeterPopup)
VESS_ASSET_ROW(tier2IconOverlay)
VESS_ASSET_ROW(questIconSelectedBG)
VESS_ASSET_ROW(tier2TimeBanner)
VESS_ASSET_ROW(questRwdPopup)
VESS_ASSET_ROW(hudQuestIconAssets)
VESS_ASSET_ROW(questFlag)
VESS_ASSET_ROW(tutorialArrow)
VESS_ASSET_ROW(rightMark)
VESS_ASSET_ROW(questIconImage)
VESS_ASSET_ROW(conversationPanel)
VESS_ASSET_ROW(dialogBox)
VESS_ASSET_ROW(questBannerAnimation)
VESS_ASSET_ROW(questOpeningFlowAnimation)
VESS_ASSET_ROW(questClosingFlowAnimation)
VESS_ASSET_ROW(openingInkSplat)
VESS_ASSET_ROW(closingInkSplat)
VESS_ASSET_ROW(speedUpButton)
VESS_ASSET_ROW(yesButton)
VESS_ASSET_ROW(TPTradeBtn)
VESS_ASSET_ROW(TPOTile)
VESS_ASSET_ROW(TPOImageHolder)
VESS_ASSET_ROW(TPOBuySilverTile)
VESS_ASSET_ROW(TPOBuySilverTileWithButton)
VESS_ASSET_ROW(TPOBuyFuelTile_FB)
VESS_ASSET_ROW(TPOGemCounter)
VESS_ASSET_ROW(craftItemTile)
VESS_ASSET_ROW(craftTypeImageHolder)
VESS_ASSET_ROW(craftTypeTile)
VESS_ASSET_ROW(UnlockedRewardPopup)
VESS_ASSET_ROW(loaderInklings)
VESS_ASSET_ROW(loaderInklingsReverse)
VESS_ASSET_ROW(ToolTipBody)
VESS_ASSET_ROW(ToolTipDownArrow)
VESS_ASSET_ROW(scrollBar)
VESS_ASSET_ROW(scrollColumnTop)
VESS_ASSET_ROW(scrollColumnBottom)
VESS_ASSET_ROW(scrollButtons)
VESS_ASSET_ROW(subtitleTemplate)
VESS_ASSET_ROW(T4Tile)
VESS_ASSET_ROW(paperTab)
VESS_ASSET_ROW(messageTab)
VESS_ASSET_ROW(inventoryTile)
VESS_ASSET_ROW(categoryTitleBar)
VESS_ASSET_ROW(levelupRewardTile)
VESS_ASSET_ROW(askForItemTile)
VESS_ASSET_ROW(askForItemTileWeb)
VESS_ASSET_ROW(questListTile)
VESS_ASSET_ROW(progressBarUI)
VESS_ASSET_ROW(questIconLockSymbol)
VESS_ASSET_ROW(questCompleteSymbol)
VESS_ASSET_ROW(questBookView)
VESS_ASSET_ROW(questBookTile)
VESS_ASSET_ROW(questBookLocationTile)
VESS_ASSET_ROW(pageIndicatorOff)
VESS_ASSET_ROW(pageIndicatorOn)
VESS_ASSET_ROW(craftRecipeTile)
VESS_ASSET_ROW(activeCraftTile)
VESS_ASSET_ROW(energyDiscountBanner)
VESS_ASSET_ROW(plusIcon)
VESS_ASSET_ROW(equalsIcon)
VESS_ASSET_ROW(rewardItemHolder)
VESS_ASSET_ROW(verticalDivider)
VESS_ASSET_ROW(requirementNumber)
VESS_ASSET_ROW(craftSlotTile)
VESS_ASSET_ROW(infoDialog)
VESS_ASSET_ROW(craftedEverythingCompleteStampMC)
VESS_ASSET_ROW(craftKingdomTile)
VESS_ASSET_ROW(craftKingdomViewLayout)
VESS_ASSET_ROW(craftDescriptionText)
VESS_ASSET_ROW(inventoryBtn)
VESS_ASSET_ROW(rewardsBarLabel)
VESS_ASSET_ROW(rewardsBarLabel_FB)
VESS_ASSET_ROW(craftSlotsBtn)
VESS_ASSET_ROW(craftSuppliesBtn)
VESS_ASSET_ROW(craftKingdomView)
VESS_ASSET_ROW(craftrippleAnimation)
VESS_ASSET_ROW(craftSlotSign)
VESS_ASSET_ROW(craftSlotsOverlay)
VESS_ASSET_ROW(craftItemTileContainer)
VESS_ASSET_ROW(recipeRewardsBG)
VESS_ASSET_ROW(facebookLoginView)
VESS_ASSET_ROW(gameCenterLoginView)
VESS_ASSET_ROW(googlePlayLoginView)
VESS_ASSET_ROW(requestFromFriendView)
VESS_ASSET_ROW(messageCenterFriendsContent)
VESS_ASSET_ROW(messageCenterMessagesContent)
VESS_ASSET_ROW(messageCenterGiftsContent)
VESS_ASSET_ROW(messageCenterFriendsHelpContent)
VESS_ASSET_ROW(messagecenterPageFlipButton)
VESS_ASSET_ROW(friendTile)
VESS_ASSET_ROW(inviteFriendTile)
VESS_ASSET_ROW(giftTile)
VESS_ASSET_ROW(messageCenterButton)
VESS_ASSET_ROW(searchTextBox)
VESS_ASSET_ROW(messageCenterMessagesHolder)
VESS_ASSET_ROW(messageCenterMessagesHolderFB)
VESS_ASSET_ROW(messageCenterMessageTile)
VESS_ASSET_ROW(messagesExpandBtn)
VESS_ASSET_ROW(webMessageCollapsedProfileFrame)
VESS_ASSET_ROW(messageCenterWebMessageTile)
VESS_ASSET_ROW(socialCommunityTop)
VESS_ASSET_ROW(socialFriendsBottomBar)
VESS_ASSET_ROW(socialFaceBookTop)
VESS_ASSET_ROW(horizontalDivider)
VESS_ASSET_ROW(friendHelpTile)
VESS_ASSET_ROW(socialInkDooberAnimation)
VESS_ASSET_ROW(socialInkDooberAnimationAll)
VESS_ASSET_ROW(clockDooberAnimation)
VESS_ASSET_ROW(clockDooberAnimationAll)
VESS_ASSET_ROW(mobileMessageCenterRefreshButton)
VESS_ASSET_ROW(webMessageCenterRefreshButton)
VESS_ASSET_ROW(noMessagesView)
VESS_ASSET_ROW(friendladderPanel)
VESS_ASSET_ROW(socialMeterAssets)
VESS_ASSET_ROW(playSocialSceneTile)
VESS_ASSET_ROW(friendPanelTile)
VESS_ASSET_ROW(friendTileSimple)
VESS_ASSET_ROW(friendPanelInviteTile)
VESS_ASSET_ROW(stdSceneObjTile)
VESS_ASSET_ROW(sceneObjTile)
VESS_ASSET_ROW(specialSceneObjTile)
VESS_ASSET_ROW(hogHudBG)
VESS_ASSET_ROW(hoghud_leftVBar)
VESS_ASSET_ROW(hoghud_rightVBar)
VESS_ASSET_ROW(hogHudBottom)
VESS_ASSET_ROW(hogInkPot)
VESS_ASSET_ROW(magnifyGlassHint)
VESS_ASSET_ROW(flashHint)
VESS_ASSET_ROW(thermometerHint)
VESS_ASSET_ROW(goggleHint)
VESS_ASSET_ROW(goggleCursor)
VESS_ASSET_ROW(tooManyClicks)
VESS_ASSET_ROW(playSceneTile)
VESS_ASSET_ROW(t4PlaySceneTile)
VESS_ASSET_ROW(lockIcon)
VESS_ASSET_ROW(upgradeTile)
VESS_ASSET_ROW(newSceneFlag)
VESS_ASSET_ROW(sceneUnlockTile)
VESS_ASSET_ROW(contextMenuBG)
VESS_ASSET_ROW(nextBtn)
VESS_ASSET_ROW(prevBtn)
VESS_ASSET_ROW(contextMenuTooltip)
VESS_ASSET_ROW(energyIcon)
VESS_ASSET_ROW(lsdContextMenuTooltip)
VESS_ASSET_ROW(lsdTimerTile)
VESS_ASSET_ROW(unselectedQuadrant)
VESS_ASSET_ROW(selectedQuadrant)
VESS_ASSET_ROW(quadrantMiniMaptickMark)
VESS_ASSET_ROW(sceneIntroPopup)
VESS_ASSET_ROW(SceneIntroBackground)
VESS_ASSET_ROW(sceneIntroRewardTile)
VESS_ASSET_ROW(sceneIntroRewardTile2)
VESS_ASSET_ROW(sceneIntroLsdThumbHolder)
VESS_ASSET_ROW(lsdSpecialTile)
VESS_ASSET_ROW(sceneRewardDivider)
VESS_ASSET_ROW(sceneFinishRewardTile)
VESS_ASSET_ROW(highScoreTile1)
VESS_ASSET_ROW(highScoreTile2)
VESS_ASSET_ROW(goldIcon)
VESS_ASSET_ROW(silverIcon)
VESS_ASSET_ROW(bronzeIcon)
VESS_ASSET_ROW(addFriend)
VESS_ASSET_ROW(hogTutorial)
VESS_ASSET_ROW(congratzPopup)
VESS_ASSET_ROW(progressBar)
VESS_ASSET_ROW(playerAvatar)
VESS_ASSET_ROW(WorldHeader)
VESS_ASSET_ROW(StandardBGTile)
VESS_ASSET_ROW(RevisitBGTile)
VESS_ASSET_ROW(VideoSubtitlesFile)
VESS_ASSET_ROW(videoSkipButton)
VESS_ASSET_ROW(gameNotfiCons)
VESS_ASSET_ROW(tutorialAssets)
VESS_ASSET_ROW(sceneAssets)
VESS_ASSET_ROW(effectAssets)
VESS_ASSET_ROW(particlesAssets)
VESS_ASSET_ROW(circleFlowingUpwardsPex)
VESS_ASSET_ROW(circlePNG)
VESS_ASSET_ROW(ringOvalPex)
VESS_ASSET_ROW(objectTrailPex)
VESS_ASSET_ROW(objectFoundPex)
VESS_ASSET_ROW(objectFoundPng)
VESS_ASSET_ROW(specialObjectFoundPng)
VESS_ASSET_ROW(speicalObjectFoundPex)
VESS_ASSET_ROW(ovalPNG)
VESS_ASSET_ROW(magGlassHintPex)
VESS_ASSET_ROW(magGlassHintPng)
VESS_ASSET_ROW(UpgradeAnimationParticlesPex)
VESS_ASSET_ROW(UpgradeAnimationParticlesPng)
VESS_ASSET_ROW(videoTutorialAsset)
VESS_ASSET_ROW(videoQuestAsset)
VESS_ASSET_ROW(popupBGTexture)
VESS_ASSET_ROW(paper1BGTexture)
VESS_ASSET_ROW(META_DAVAVE_CHARACTER)
#undef VESS_ASSET_ROW

AssetDescriptorPtr VessAssetDescriptorEnum::makeAssetDescriptor(
    const std::string& assetID, const std::string& exportName, std::optional<AssetAccessEnum> accessType,
    std::optional<AssetLocationEnum> assetLocation, std::uint32_t usageType) {
    // The final true asks for a weak reference, which is the one difference from
    // makePersistentFileDescriptor(). Access type and location are handed on as received,
    // including when the optional is empty. There is no call to table() here, so the table can use
    // this method while it is being built, and calling it alone does not apply the content manager
    // options.
    return AssetDescriptor::makeAssetDescriptor(assetID, exportName, false, accessType, assetLocation,
                                                usageType, true);
}

// Same as makeAssetDescriptor() except for the last argument: false turns the weak reference off.
// The table uses it for the loading symbol, the popup backgrounds, the scene loader and the social
// meter.
AssetDescriptorPtr VessAssetDescriptorEnum::makePersistentFileDescriptor(
    const std::string& assetID, const std::string& exportName, std::optional<AssetAccessEnum> accessType,
    std::optional<AssetLocationEnum> assetLocation, std::uint32_t usageType) {
    return AssetDescriptor::makeAssetDescriptor(assetID, exportName, false, accessType, assetLocation,
                                                usageType, false);
}

// Expects a path without the package prefix and adds it: "$BUNDLED$/icons/icon114x114.png" becomes
// "app:/$BUNDLED$/icons/icon114x114.png". A path that already had the prefix would get it twice.
// Access and location are fixed to FRAME_LABEL and EMBEDDED, so unlike the other two factories
// above this one takes no arguments for them.
AssetDescriptorPtr VessAssetDescriptorEnum::makeBundledAssetDescriptor(const std::string& assetID,
                                                                       const std::string& exportName,
                                                                       std::uint32_t usageType) {
    return AssetDescriptor::makeAssetDescriptor(PACKAGE_PREFIX + assetID, exportName, false,
                                                AssetAccessEnum::FRAME_LABEL, AssetLocationEnum::EMBEDDED,
                                                usageType, true);
}

// Works like makeBundledAssetDescriptor() with two differences: the path goes under "$EMBED$/"
// instead of "app:/", and the content is reached as an exported class, not by frame label. An id
// made here does not start with PACKAGE_PREFIX.
AssetDescriptorPtr VessAssetDescriptorEnum::makeEmbeddedDescriptor(const std::string& assetID,
                                                                   const std::string& exportName,
                                                                   std::uint32_t usageType) {
    return AssetDescriptor::makeAssetDescriptor("$EMBED$/" + assetID, exportName, false,
                                                AssetAccessEnum::EXPORTED_CLASS, AssetLocationEnum::EMBEDDED,
                                                usageType, true);
}

// Gives the public way into the table's image cache, so repeated calls for one URL share a
// descriptor until the process is reset. The first call for a URL settles the weak-reference flag.
// For the background URL of popupBGTexture that first call was the table's own, made with true.
AssetDescriptorPtr VessAssetDescriptorEnum::makeDescriptorForImageLoad(const std::string& imageurl,
                                                                       bool useWeakReference) {
    return table().imageDescriptor(imageurl, useWeakReference);
}

// Makes the descriptor from the layout URL without caching it: each call goes to the factory, and
// no row or manifest entry results.
AssetDescriptorPtr VessAssetDescriptorEnum::makeDescriptorForWorldLayout(const std::string& layoutURL) {
    // The result is ignored on purpose. The call makes sure that the content manager options are
    // set before the caller gets a descriptor to load with.
    table();
    return makeAssetDescriptor(layoutURL);
}

// Looks up one of the two gesture animations. "handZoom" and "handSwipe" return their descriptors;
// any other id returns null, so callers with an id from outside must test the result.
AssetDescriptorPtr VessAssetDescriptorEnum::getTutorialDescriptor(const std::string& id) {
    const auto& map = table().TUTORIAL_DESCRIPTORS;
    // Uses find() because the map is reached through a const reference, on which operator[] is not
    // available; an unknown id therefore cannot add an empty entry.
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// Chooses the font library for the current locale. The locale is read from the flash variables at
// every call, so a changed value takes effect on the next call, and nothing is cached here.
AssetDescriptorPtr VessAssetDescriptorEnum::fontAssetsDescriptor() {
    table();
    const std::string locale = r51core::Game::getFlashVars().get("appLocale").asString();
    // An Asian font locale uses a folder name equal to the locale itself; every other locale
    // shares "latin". The locale text goes into the path unchanged, so the library files must be
    // named exactly like the locale strings that isAsianFontLocale() accepts.
    const std::string folder = FontFamilyEnum::isAsianFontLocale(locale) ? locale : LATIN_FONTS;
    return makeAssetDescriptor(clip(FONT_LIBRARY_FOLDER + folder));
}

// Creates the descriptor on the first request and returns the same one until forgetProcessState()
// clears it, after which the next call makes a new one.
AssetDescriptorPtr VessAssetDescriptorEnum::xmlMetaAssetDesc() {
    auto& t = table();
    if (!t.xmlMetaDataAssetsDescriptor) {
        t.xmlMetaDataAssetsDescriptor = makeAssetDescriptor("$CATALOG$/xml/common/meta_data.xml");
    }
    return t.xmlMetaDataAssetsDescriptor;
}

// table() runs before the device test, so the content manager options are applied even when the
// result is empty. An iPod gets no preloader downloads at all; other devices get the full
// preloader set.
std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadDuringPreloader() {
    auto& t = table();
    return deviceIsiPod() ? std::vector<AssetDescriptorPtr>{} : t.preloaderSet();
}

// There is nothing to fetch for this step, so callers must accept an empty list. The table() call
// is not idle: it builds the table if needed and applies pending options, as it does in the next
// three methods too.
std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadForNewUser() {
    table();
    return {};
}

// Returns an empty list by value, so a caller may add to its own copy without affecting later
// calls.
std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadForCommonFeatures() {
    table();
    return {};
}

std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadJustAfterPreloader() {
    table();
    return {};
}

std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchNonCriticalResourcesVector() {
    table();
    return {};
}

// Returns the quest book tiles and the Davave library, or nothing on an iPod. Both entries are
// existing table fields, so the caller receives the same descriptors that the derived rows were
// made from.
std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadAfterP1Data() {
    auto& t = table();
    if (deviceIsiPod()) {
        return {};
    }
    return {t.QuestBookTiles, t.DAVAVE_SWF};
}

// Returns seven libraries, or none on an iPod. As in the other fetch methods, the table is reached
// first, so the options are set in either case.
std::vector<AssetDescriptorPtr> VessAssetDescriptorEnum::fetchResourcesNeedToDownloadSecondary() {
    auto& t = table();
    if (deviceIsiPod()) {
        return {};
    }
    // The settings library has symbol rows but no File row, so its whole-library descriptor is
    // made here without an export name. SETTINGS already ends in its extension and is therefore
    // not passed through clip(). The other six are fields of the table.
    return {makeAssetDescriptor(SETTINGS), t.FriendLadder_File, t.SocialTiles_File, t.SocialFile,
            t.CraftingBackgroundsFile,     t.CraftingTiles,     t.CraftingFile};
}

// Rows come in declaration order, File rows included, and the reference stays valid because rows
// is not changed after construction. Gestures, cached images requested by callers, the meta-data
// descriptor and font libraries are not among them.
const std::vector<VessAssetDescriptorEnum::Row>& VessAssetDescriptorEnum::allRows() {
    return table().rows;
}

// Collects the content that the table refers to: clip libraries with the labels used from each,
// loose packaged files, sounds, and particle files with their textures. Libraries come from three
// sources, namely the rows, the gestures and the fonts, because only the first of these is
// recorded in rows. The result is built anew at each call and depends neither on the device nor on
// the current locale.
VessAssetManifest VessAssetDescriptorEnum::contentManifest() {
    auto& t = table();
    VessAssetManifest manifest;
    // Maps a library id to its position in clipLibraries. It stores positions and not pointers
    // because push_back() may move the elements. The vector keeps the order in which libraries
    // were first met, which the sorted map would lose.
    std::map<std::string, std::size_t> libraryIndex;
    // Finds the entry for an id or appends a new one. The returned reference is good only until
    // the next new library is added, so use it at once and do not hold it across another library()
    // call.
    auto library = [&](const std::string& id) -> VessAssetManifest::ClipLibrary& {
        // The size is read before anything is appended, so it is the position that the new entry
        // is about to take: the first id gets 0, the second 1. When the id is already known,
        // try_emplace() leaves the stored position alone and added is false.
        auto [it, added] = libraryIndex.try_emplace(id, manifest.clipLibraries.size());
        // The new entry starts with no labels. Its last value records whether the id begins with
        // "app:/", which among the rows is the case for the generic popup library.
        if (added) {
            manifest.clipLibraries.push_back({id, {}, startsWith(id, PACKAGE_PREFIX)});
        }
        return manifest.clipLibraries[it->second];
    };
    // Registers the descriptor's library and adds its export name if there is one. A File row has
    // no export name, so it creates the library entry and stops there, leaving the symbol rows to
    // add labels.
    auto label = [&](const AssetDescriptorPtr& ad) {
        auto& labels = library(ad->assetID()).labels;
        const auto& name = ad->exportName();
        // Skips empty names and names already listed for this library. questFlag and tutorialArrow
        // both name "CTAArrow" in the same library, so the second adds nothing. The search is
        // linear, which keeps the labels in the order in which the rows introduced them.
        if (!name.empty() && std::find(labels.begin(), labels.end(), name) == labels.end()) {
            labels.push_back(name);
        }
    };
    for (const auto& row : t.rows) {
        const auto& id = row.ad->assetID();
        // The clip test comes first because an id can satisfy both: the generic popup library
        // starts with "app:/" and also ends in the clip extension. Tested the other way round, it
        // would be listed as a loose packaged file and its labels would be lost. Ids that match
        // neither test, such as the catalog images, videos and particle files, are passed over.
        if (endsWith(id, CLIP_EXTENSION)) {
            label(row.ad);
        } else if (startsWith(id, PACKAGE_PREFIX)) {
            // Reached by the video skip button and the notification icon. There is no check for
            // repeats here, so two rows with the same packaged file would list it twice.
            manifest.packagedFiles.push_back(id);
        }
    }
    // Adds the gesture labels, which have no rows. Their library entry already exists through
    // tutorialMCAssets, as the path is the same. The ids must match those set in the Table
    // constructor, because at() throws for an id it does not find.
    for (const char* gesture : {"handZoom", "handSwipe"}) {
        label(t.TUTORIAL_DESCRIPTORS.at(gesture));
    }
    (void)library(clip(std::string(FONT_LIBRARY_FOLDER) + LATIN_FONTS));
    // Font libraries are chosen at run time by fontAssetsDescriptor() and have no rows, so the
    // latin one and one per Asian locale are registered here. The call is made just for its side
    // effect of creating the entry; no labels are added.
    for (const char* locale : FontFamilyEnum::ASIAN_FONT_LOCALES) {
        (void)library(clip(std::string(FONT_LIBRARY_FOLDER) + locale));
    }

    // A fixed list, kept by hand and in this order. Unlike the libraries it is not worked out from
    // rows, so a sound added to AudioPaths is missing from the manifest until it is also added
    // here.
    manifest.sounds = {
        AudioPaths::WORLD_MUSIC_ASSET,
        AudioPaths::WORLD_AMBIENCE_ASSET,
        AudioPaths::BV_UI_CLICK,
        AudioPaths::BV_UI_CLICK_LOCK,
        AudioPaths::BV_UI_CLOSE,
        AudioPaths::BV_UI_HORIZONTALREVEAL_1,
        AudioPaths::BV_UI_MAGNIFYGLASSPOPUP,
        AudioPaths::BV_UI_MAGNIFYGLASSPOPUPCLOSE,
        AudioPaths::BV_UI_OPENMAP,
        AudioPaths::BV_UI_OPENQUESTBOOK,
        AudioPaths::BV_UI_OPENCRAFT,
        AudioPaths::BV_UI_OPENSOCIAL,
        AudioPaths::BV_UI_OPENGEMSCREEN,
        AudioPaths::BV_UI_OPENFUELSCREEN,
        AudioPaths::BV_UI_OPENINVENTORY,
        AudioPaths::BV_UI_OPENSUPPLIES,
        AudioPaths::BV_UI_OPENINKLINGWORKSHOP,
        AudioPaths::BV_UI_CLICKPLAY,
        AudioPaths::BV_UI_DAVAVE_OPENACHIEVMENTS,
        AudioPaths::BV_UI_DAVAVE_OPENDAILYBUZZ,
        AudioPaths::BV_UI_DAVAVE_OPENGAMEPROGRESS,
        AudioPaths::BV_UI_DAVAVE_OPENSOCIALMETER,
        AudioPaths::BV_UI_DAVAVE_OPENSTAGELOCATION,
        AudioPaths::BV_UI_WINDOWCLOSE,
        AudioPaths::BV_UI_WINDOWPOPUP,
        AudioPaths::BV_UI_CLOUD_TRANSITION_IN,
        AudioPaths::BV_UI_CLOUD_TRANSITION_OUT,
        AudioPaths::BV_UI_DIALOG_SKIP,
        AudioPaths::BV_UI_ISLAND_CLICK,
        AudioPaths::BV_UI_HOGWINDOW,
        AudioPaths::BV_UI_HUDREVEAL,
        AudioPaths::BV_UI_QUESTSIDEMENU,
        AudioPaths::BV_UI_CRAFTING_UNLOCK_SLOT,
        AudioPaths::BV_UI_LEVEL_UP,
        AudioPaths::BV_UI_HOG_STAR_TALLY,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_WINDOW,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_BELL,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_STOP_1,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_STOP_2,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_STOP_3,
        AudioPaths::BV_UI_HOG_SCORE_TALLY_STOP_4,
        AudioPaths::BV_UI_HOG_SCORE_MASTER_LEVEL,
        AudioPaths::BV_UI_PAPERHOUSE,
        AudioPaths::BV_UI_SCENE_COMPLETE,
        AudioPaths::BV_UI_HOG_SCORE_COINS,
        AudioPaths::BV_UI_HOG_SCORE_XP,
        AudioPaths::BV_UI_HOG_SCORE_INK_BOTTLE_1,
        AudioPaths::BV_UI_HOG_SCORE_INK_BOTTLE_2,
        AudioPaths::BV_UI_HOG_SCORE_INK_BOTTLE_3,
        AudioPaths::BV_UI_CRAFTING_ANIMATION_END,
        AudioPaths::BV_UI_CRAFTING_ANIMATION_START,
        AudioPaths::BV_UI_BUY,
        AudioPaths::BV_SFX_HINT_SPARKLE,
        AudioPaths::BV_SFX_LOCK_OPEN_AND_SMOKE_CLEAR,
        AudioPaths::BV_SFX_LOCK_CLICK_ME_LOOP,
        AudioPaths::BV_SFX_COIN_XP_REWARD,
        AudioPaths::BV_SFX_COLLECTINK,
        AudioPaths::BV_SFX_INKLING_CHATTER,
        AudioPaths::BV_SFX_INTRO_THUNDER,
        AudioPaths::BV_SFX_LEVEL_UP,
        AudioPaths::BV_SFX_INTRO_SLINGSHOT,
        AudioPaths::BV_SFX_SCENE_UNLOCK,
        AudioPaths::BV_SFX_HOGTIMER_START,
        AudioPaths::BV_SFX_HOGTIMER_START_01,
        AudioPaths::BV_SFX_HOGTIMER_START_02,
        AudioPaths::BV_SFX_HOGTIMER_START_03,
        AudioPaths::BV_SFX_HOGTIMER,
        AudioPaths::BV_SFX_HOGTIMER_SUCCESS,
        AudioPaths::BV_SFX_HOGTIMER_FAIL,
        AudioPaths::BV_SFX_CRAFT_BLOT_1,
        AudioPaths::BV_SFX_CRAFT_BLOT_2,
        AudioPaths::BV_SFX_CRAFT_BLOT_3,
        AudioPaths::BV_SFX_CRAFT_BLOT_4,
        AudioPaths::BV_SFX_CRAFT_EMBER_1,
        AudioPaths::BV_SFX_CRAFT_EMBER_2,
        AudioPaths::BV_SFX_CRAFT_EMBER_3,
        AudioPaths::BV_SFX_CRAFT_EMBER_4,
        AudioPaths::BV_SFX_CRAFT_NIB_1,
        AudioPaths::BV_SFX_CRAFT_NIB_2,
        AudioPaths::BV_SFX_CRAFT_NIB_3,
        AudioPaths::BV_SFX_CRAFT_NIB_4,
        AudioPaths::BV_SFX_CRAFT_OLIVE_1,
        AudioPaths::BV_SFX_CRAFT_OLIVE_2,
        AudioPaths::BV_SFX_CRAFT_OLIVE_3,
        AudioPaths::BV_SFX_CRAFT_OLIVE_4,
        AudioPaths::BV_SFX_CRAFT_RUSTY_1,
        AudioPaths::BV_SFX_CRAFT_RUSTY_2,
        AudioPaths::BV_SFX_CRAFT_RUSTY_3,
        AudioPaths::BV_SFX_CRAFT_RUSTY_4,
        AudioPaths::BV_SFX_ISLAND_CLICK_DIRT,
        AudioPaths::BV_SFX_ISLAND_CLICK_GRASS,
        AudioPaths::BV_SFX_ISLAND_CLICK_WATER,
        AudioPaths::BV_SFX_ISLAND_CLICK_TREE,
        AudioPaths::BV_SFX_KINGDOM_COMPLETE,
        AudioPaths::BV_SFX_QOV_CANDLE,
    };

    // Each particle description with the texture of the same name beside it.
    const auto preloader = t.preloaderSet();
    // Compares each particle file with every entry of the same set, so a pair is found wherever
    // its two parts stand. A particle file without a matching texture gives no entry, and one with
    // both a .jxr and a .png would give two. Rows outside the preloader set, such as
    // object_found.pex, are not considered.
    for (const auto& pex : preloader) {
        const auto& id = pex->assetID();
        if (!endsWith(id, ".pex")) {
            continue;
        }
        // Removes the four characters of ".pex"; the test above guarantees that they are there, so
        // the subtraction cannot wrap. An id ending in "HintFX_sparklering.pex" leaves a stem
        // ending in "HintFX_sparklering".
        const std::string stem = id.substr(0, id.size() - 4);
        for (const auto& texture : preloader) {
            // The whole id is compared, folder and $SCALE$ token included, so a texture of the
            // same name in another folder does not count. For the magnifying-glass hint the stem
            // plus ".jxr" equals the id of magGlassHintPng, and the two ids are stored together.
            if (texture->assetID() == stem + ".jxr" || texture->assetID() == stem + ".png") {
                manifest.preloaderParticles.push_back({id, texture->assetID()});
            }
        }
    }
    return manifest;
}

} // namespace vess::datatypes
