/*
 * Names the game's assets in one place and hands them out through a class with no instance state.
 * Two kinds of entry sit side by side: compile-time path strings and GpuSymbol records, which
 * callers read directly, and accessor functions, which return a const reference to a descriptor
 * pointer. The descriptors come from the private Table reached through table(), and Row and Made
 * describe how its entries came about. Paths carry tokens such as $UISCALE$ or $DEVICE$, so one
 * entry can stand for several variants of a file. Callers take a descriptor from an accessor, a
 * factory or a download set and pass it on for loading.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/common/AudioPaths.h"
#include "vess/datatypes/VessAssetManifest.h"

namespace vess::datatypes {

using r51core::assets::AssetDescriptorPtr;

// The game's one table of named assets: the clip-library symbols, images, textures, particle
// descriptions, videos and data files that screens show, named here instead of by path, and the
// download sets of the start-up. It makes descriptors and loads nothing.
//
// Each descriptor is one object for the life of the process; several share a file (a library's
// file descriptor and its symbols), and the loader manager keys files by asset id. Clip-library
// ids end in the loading queue's clip extension. The table initialises on its first use: that
// sets two options of the content manager (no automatic bitmap caching, every waiting request of
// a loaded file served in one pass). A soft restart keeps all of it.
class VessAssetDescriptorEnum {
public:
    // A symbol of a GPU asset folder's bundle.
    struct GpuSymbol {
        // Holds a folder, not a file. The paths used by the records below end in a slash, so a
        // file name can be appended without a separator: OVERLAY_1_ASSETS followed by
        // GPU_BINARY_FILE ends in "$SCALE$/scene_definition.ba". The record does not own the text;
        // it points at string literals here, and a record built from a temporary string would be
        // left with a dangling pointer.
        const char* path;
        // Unique only together with `path`. Two records below use the symbol "Assets" in different
        // folders, so a cache or map keyed by the symbol alone would mix them up. Compare the text
        // and not the pointers, since equal literals need not share an address.
        const char* symbol;
    };

    // How a row is made, which fixes its flags.
    enum class Made {
        // The empty optionals that makeAssetDescriptor() takes by default leave access and
        // location unspecified at the call, which is how a plain row ends up with the two AUTO
        // settings.
        Table,      // the table's own factory: access AUTO, location AUTO, weak reference
        // The counterpart of the weak reference in Table: the cache's own strong hold keeps the
        // file in memory after its last outside user lets go. Moving a row from Table to
        // Persistent therefore raises the memory that stays in use, even though callers see no
        // difference.
        Persistent, // held strongly by the loader manager's memory cache
        Package,    // a file of the application package, its symbols by frame label
        // The file constant has to exist before its symbols can be derived, so a library's file
        // comes ahead of them when the table is filled. A change to the flags of the file reaches
        // its derived symbols as well.
        Derived,    // a symbol of a file constant, with the file's flags
        // Differs from Table in the route and not in the result, so code that judges a row by its
        // flags must treat the two values alike.
        Direct,     // the descriptor class's own factory: the flags of Table
        // Because the cache is keyed by URL, a row made this way and a
        // makeDescriptorForImageLoad() call for the same URL end in the same object, whichever of
        // them comes first.
        ImageLoad,  // the image-descriptor cache, one descriptor per URL
    };
    // Tells what a row stands for, independently of Made, which tells how it was built. File is a
    // clip library as a whole, Symbol one piece inside such a library, and Single a file that is
    // listed by itself. Several Symbol rows can lead to one file, so counting rows does not count
    // downloads.
    enum class Kind { File, Symbol, Single };
    // One entry of the list that allRows() exposes. That list covers the private file constants
    // too, so a consumer interested in just the constants with a public accessor has to test
    // isPublic. The list is returned as a const reference, which stops callers from replacing the
    // pointer in a row but does not by itself make the descriptor behind it read-only.
    struct Row {
        // A borrowed pointer: the text has to live as long as the row does, which a string literal
        // satisfies. Look rows up by comparing the characters, not the addresses.
        const char* name;
        // Read together with `made`: this field separates a library from its symbols, while `made`
        // decides the flags. Neither can be worked out from the other by type, so a new row has to
        // set both.
        Kind kind;
        Made made;
        // The file constants are private: only the download sets hand them out.
        bool isPublic;
        AssetDescriptorPtr ad;
    };

    // Includes the dot, so it is appended directly to a library heading from the descriptor
    // section. For example "$FLASH$/swf/shared/$UISCALE$/QuestAssets" plus ".clip" gives exactly
    // the text of QUEST_ASSETS. Adding another dot, or appending it to a path that already has the
    // extension, yields an id that matches no other entry for the library.
    static constexpr const char* CLIP_EXTENSION = ".clip";

    // --- Path strings
    static constexpr const char* GPU_BINARY_FILE = "scene_definition.ba";
    // Already complete with its extension, unlike the headings further down. The constant is
    // written out in full because two const char* values cannot be joined at compile time, so a
    // change of CLIP_EXTENSION has to be repeated here and in HOG_CONTEXT_SWF. It names the
    // library behind tier2IconOverlay() to questIconImage().
    static constexpr const char* QUEST_ASSETS = "$FLASH$/swf/shared/$UISCALE$/QuestAssets.clip";
    // The path ends in the clip extension in spite of the constant's name. It is the same library
    // that the heading above playSceneTile() gives, so a move of the file has to be made for this
    // string and for that group together.
    static constexpr const char* HOG_CONTEXT_SWF = "$FLASH$/swf/hog/$UISCALE$/ContextMenu.clip";
    // Fourteen of the records below share this folder, so editing the string moves all of them at
    // once. The GPU folders vary by $OS$ and $SCALE$, whereas the clip libraries use $UISCALE$;
    // the two scale tokens are separate and cannot be swapped for each other.
    static constexpr const char* OVERLAY_1_ASSETS = "$CATALOG$/assets/symbols/overlays_1/$OS$/$SCALE$/";
    // A bare folder string in spite of its _ASSET ending, which most of the GpuSymbol records also
    // carry. The record for this folder is SCENE_UNLOCK_GLOW. The two have different types, so
    // passing one where the other is expected does not compile.
    static constexpr const char* SCENE_UNLOCK_GLOW_ASSET =
        "$CATALOG$/assets/symbols/SceneUnlockGlow/$OS$/$SCALE$/";
    // The folder half of the ZEPPELIN record. The clip symbol returned by zeppelinIcon() comes
    // from a different file under $FLASH$, so replacing the art in one place leaves the other as
    // it was.
    static constexpr const char* ZEPPELIN_OVERLAY = "$CATALOG$/assets/symbols/zeppelin/$OS$/$SCALE$/";
    // Shared by the five records from XP_ASSET to MATERIAL_ASSET, which differ in the symbol
    // alone.
    static constexpr const char* DOOBER_1_ASSETS = "$CATALOG$/assets/symbols/doobers_1/$OS$/$SCALE$/";
    static constexpr const char* ISLAND_NAME_ASSETS = "$CATALOG$/assets/symbols/IslandNames/$OS$/$SCALE$/";
    // Paired with the COMING_SOON record. The popup behind comingSoonPopupView() is a clip library
    // of its own and does not use this folder.
    static constexpr const char* COMING_SOON_ASSETS = "$CATALOG$/assets/symbols/ComingSoon/$OS$/$SCALE$/";
    static constexpr const char* COMING_SOON_V2_PATH = "$CATALOG$/assets/symbols/ComingSoon_v2/$OS$/$SCALE$/";
    static constexpr const char* SCENE_COMPLETE_ASSETS =
        "$CATALOG$/assets/symbols/Scene_Complete/$OS$/$SCALE$/";
    static constexpr const char* CHAR_ZOOM_POPUP_ASSETS =
        "$CATALOG$/assets/symbols/CharZoomPopup/$OS$/$SCALE$/";
    // The string is the folder and INK_MOMENT_ANIMATION_OBJECT is the record that adds the symbol.
    // The same split between a path and an _OBJECT record holds for several of the folders around
    // it.
    static constexpr const char* INK_MOMENT_ANIMATION = "$CATALOG$/assets/symbols/inkMoment/$OS$/$SCALE$/";
    static constexpr const char* ENERGY_REQ_REDUCTION_ASSETS =
        "$CATALOG$/assets/symbols/Energy_reduction_animation/$OS$/$SCALE$/";
    // Breaks the pattern of the folders above: "jxr" is a fixed part of the path and there is no
    // $OS$ token, so one folder per scale serves whatever the operating system is. Code that
    // expects an $OS$ part in each GPU path would fail on this one.
    static constexpr const char* QUEST_CONVERSATION_ASSETS =
        "$CATALOG$/assets/ui/conversation_assets/jxr/$SCALE$/";
    static constexpr const char* KINGDOM_COMPLETE_CONFETTI =
        "$CATALOG$/assets/effects/KingdomCompleteConfetti/$OS$/$SCALE$/";
    static constexpr const char* cloudTransition =
        "$CATALOG$/assets/world/transitions/cloud_transition/$OS$/$SCALE$/";
    // An alias and not a second copy of the path: it takes its value from AudioPaths, so the sound
    // is changed there. Since this is a constexpr member, the constant in AudioPaths must itself
    // stay usable at compile time or this header stops compiling.
    static constexpr const char* StratSound = common::AudioPaths::WORLD_AMBIENCE_ASSET;
    // A prefix to which a file name is appended. The closing slash is part of the value, so a name
    // that begins with a slash would produce a double one. The scale token here is $UISCALE$, as
    // in the clip libraries, although the root is $CATALOG$.
    static constexpr const char* CHARACTER_ART_BASE_URL = "$CATALOG$/img/characters/$UISCALE$/";
    // Works like CHARACTER_ART_BASE_URL and differs from it just in the folder, so code that
    // builds a URL from one can serve the other with a changed prefix.
    static constexpr const char* MATERIAL_BASE_URL = "$CATALOG$/img/materials/$UISCALE$/";

    // --- GPU symbol records
    static constexpr GpuSymbol LOCK_BIG_ASSET{OVERLAY_1_ASSETS, "LockBig"};
    // These records are compile-time values. Reading one runs no code and does not build the
    // descriptor table, and since C++17 such a member is implicitly inline, so it needs no
    // definition in a source file.
    static constexpr GpuSymbol LOCK_SMALL_ASSET{OVERLAY_1_ASSETS, "LockSmall"};
    // Easy to confuse with CRAFT_ASSET: this record asks for "craftOverlay" and the other for
    // "crafterOverlay". Both live in the same folder, so a mix-up still compiles and shows up as
    // the wrong picture.
    static constexpr GpuSymbol CRAFT_IDLE_ASSET{OVERLAY_1_ASSETS, "craftOverlay"};
    static constexpr GpuSymbol CRAFT_PROGRESS_ASSET{OVERLAY_1_ASSETS, "CraftProgress"};
    static constexpr GpuSymbol CRAFT_COMPLETED_ASSET{OVERLAY_1_ASSETS, "CraftCompleted"};
    static constexpr GpuSymbol SCENE_LOCATION_ASSET{OVERLAY_1_ASSETS, "SceneLocation"};
    // Symbol names follow no common capitalisation: "questOverlay" starts in lower case,
    // "TradeOverlay" in upper case. Copy them exactly, because the compiler cannot check them
    // against the bundle.
    static constexpr GpuSymbol QUEST_OVERLAY_ASSET{OVERLAY_1_ASSETS, "questOverlay"};
    static constexpr GpuSymbol FACEPILE_HOLDER{OVERLAY_1_ASSETS, "facePileHolder"};
    static constexpr GpuSymbol CRAFT_ASSET{OVERLAY_1_ASSETS, "crafterOverlay"};
    // The symbol is "overlayBG", which shares no word with the constant. Several records differ in
    // this way, for example THEATER_ASSET with "theaterNew", so a symbol name cannot be derived
    // from the name of its constant.
    static constexpr GpuSymbol SOCIAL_METER_ASSET{OVERLAY_1_ASSETS, "overlayBG"};
    static constexpr GpuSymbol TRADE_ASSET{OVERLAY_1_ASSETS, "TradeOverlay"};
    static constexpr GpuSymbol INFO_ASSET{OVERLAY_1_ASSETS, "infoOverlay"};
    static constexpr GpuSymbol THEATER_ASSET{OVERLAY_1_ASSETS, "theaterNew"};
    // Uses the general overlay folder, while the similarly named SCENE_UNLOCK_GLOW has a folder to
    // itself. A scene that shows both therefore needs two bundles.
    static constexpr GpuSymbol SCENE_UNLOCK_READY_ASSET{OVERLAY_1_ASSETS, "SceneLockAnimation"};
    static constexpr GpuSymbol SCENE_UNLOCK_GLOW{SCENE_UNLOCK_GLOW_ASSET, "SceneUnlockGlow"};
    static constexpr GpuSymbol ZEPPELIN{ZEPPELIN_OVERLAY, "zeppelin"};
    static constexpr GpuSymbol XP_ASSET{DOOBER_1_ASSETS, "XP"};
    static constexpr GpuSymbol ENERGY_ASSET{DOOBER_1_ASSETS, "Energy"};
    static constexpr GpuSymbol GOLD_ASSET{DOOBER_1_ASSETS, "Gold"};
    // A separate picture from silverIcon(), which comes from the HogSceneFinish clip library. The
    // same holds for GOLD_ASSET and goldIcon().
    static constexpr GpuSymbol SILVER_ASSET{DOOBER_1_ASSETS, "Silver"};
    static constexpr GpuSymbol MATERIAL_ASSET{DOOBER_1_ASSETS, "Material"};
    static constexpr GpuSymbol BANNER_ASSET{ISLAND_NAME_ASSETS, "banner"};
    static constexpr GpuSymbol COMING_SOON{COMING_SOON_ASSETS, "coming_soon"};
    // "Animation" says nothing without its folder, so log messages and cache keys for this record
    // should include the path.
    static constexpr GpuSymbol SCENE_COMPLETE_ANIMATION_OBJECT{SCENE_COMPLETE_ASSETS, "Animation"};
    static constexpr GpuSymbol CHAR_ZOOM_POPUP_OBJECT{CHAR_ZOOM_POPUP_ASSETS, "CharZoomPopup"};
    static constexpr GpuSymbol INK_MOMENT_ANIMATION_OBJECT{INK_MOMENT_ANIMATION, "Ink_davavesisland"};
    static constexpr GpuSymbol ENERGY_REQ_REDUCTION_OBJECT{ENERGY_REQ_REDUCTION_ASSETS,
                                                           "Energy_reduction_banner"};
    // Shares its folder with QUEST_GRADIENT_ASSETS_OBJECT: one bundle provides both symbols, so a
    // change of the folder string affects the pair.
    static constexpr GpuSymbol QUEST_CONVERSATION_ASSETS_OBJECT{QUEST_CONVERSATION_ASSETS, "Assets"};
    static constexpr GpuSymbol QUEST_GRADIENT_ASSETS_OBJECT{QUEST_CONVERSATION_ASSETS, "Gradient"};
    // Has the same symbol as QUEST_CONVERSATION_ASSETS_OBJECT, "Assets", in a different folder.
    // This is the pair that makes the symbol alone unfit as a key.
    static constexpr GpuSymbol KINGDOM_COMPLETE_CONFETTI_OBJECT{KINGDOM_COMPLETE_CONFETTI, "Assets"};

    // --- Named descriptors, by clip library (written without its extension)
    // $FLASH$/swf/hud/$UISCALE$/HUD
    [[nodiscard]] static const AssetDescriptorPtr& energyHUD();
    // The constants from here on are functions and not data members, so code that runs during the
    // static initialisation of another translation unit can still call them and find a built
    // table. In exchange, whichever call comes first also carries the table's one-time setup.
    [[nodiscard]] static const AssetDescriptorPtr& goldHUD();
    // The fourteen accessors of this group lead to symbols of one HUD library. Repeated calls give
    // the same descriptor, so two users can tell by pointer comparison that they mean the same
    // asset.
    [[nodiscard]] static const AssetDescriptorPtr& coinHUD();
    [[nodiscard]] static const AssetDescriptorPtr& xpHUD();
    [[nodiscard]] static const AssetDescriptorPtr& zoomOutButton();
    [[nodiscard]] static const AssetDescriptorPtr& allQuestsBtn();
    [[nodiscard]] static const AssetDescriptorPtr& craftingBtn();
    [[nodiscard]] static const AssetDescriptorPtr& playBtn();
    [[nodiscard]] static const AssetDescriptorPtr& socialBtn();
    [[nodiscard]] static const AssetDescriptorPtr& backBtn();
    [[nodiscard]] static const AssetDescriptorPtr& friendInfoBtn();
    [[nodiscard]] static const AssetDescriptorPtr& contextBkgGradient();
    [[nodiscard]] static const AssetDescriptorPtr& toDavaveButton();
    [[nodiscard]] static const AssetDescriptorPtr& alert();
    // $FLASH$/swf/ui/hud/$PLATFORM$/$UISCALE$/HUD_Device
    [[nodiscard]] static const AssetDescriptorPtr& optionsBtn();
    // $FLASH$/swf/hud/$UISCALE$/t3icon
    [[nodiscard]] static const AssetDescriptorPtr& t3Icon();
    // $FLASH$/swf/hud/$UISCALE$/Zeppelin
    [[nodiscard]] static const AssetDescriptorPtr& zeppelinIcon();
    // $FLASH$/swf/hud/$UISCALE$/KingdomUnlock
    [[nodiscard]] static const AssetDescriptorPtr& kingdomPreviewHolder();
    // $FLASH$/swf/hud/$UISCALE$/UnlockPopup
    [[nodiscard]] static const AssetDescriptorPtr& previewHolder();
    // Comes from the UnlockPopup library. The crafting screens have tiles with similar names
    // elsewhere: craftItemTile() is in TradingPost and craftRecipeTile() in CraftingTiles, so
    // check the heading before reusing one.
    [[nodiscard]] static const AssetDescriptorPtr& craftTile();
    // $FLASH$/swf/shared/$UISCALE$/Loader_rainbowring_zeppelin_large
    [[nodiscard]] static const AssetDescriptorPtr& LOADING_SYMBOL();
    // $FLASH$/embed/common/loader/$UISCALE$/KingdomLoadingProgressBar
    [[nodiscard]] static const AssetDescriptorPtr& loadingBar();
    // $BUNDLED$/common/ui/popups/$UISCALE$/General_Popup
    [[nodiscard]] static const AssetDescriptorPtr& genericPopup();
    // A distinct symbol from genericPopup() in the same library. This library is the one clip
    // library here that is rooted at $BUNDLED$ and not at $FLASH$, so a rule keyed on the $FLASH$
    // prefix passes over the whole group, including the shared buttons below.
    [[nodiscard]] static const AssetDescriptorPtr& genericPopup1();
    [[nodiscard]] static const AssetDescriptorPtr& popupBackButton();
    [[nodiscard]] static const AssetDescriptorPtr& popupCloseButton();
    [[nodiscard]] static const AssetDescriptorPtr& popupCloseButtonSmall();
    [[nodiscard]] static const AssetDescriptorPtr& GreenButton();
    [[nodiscard]] static const AssetDescriptorPtr& ExitButton();
    [[nodiscard]] static const AssetDescriptorPtr& GreenButtonSmall();
    [[nodiscard]] static const AssetDescriptorPtr& OrangeButtonSmall();
    [[nodiscard]] static const AssetDescriptorPtr& BlueButtonSmall();
    [[nodiscard]] static const AssetDescriptorPtr& BuyWithPriceButton();
    [[nodiscard]] static const AssetDescriptorPtr& FBLogout_Btn();
    // $FLASH$/swf/ui/popups/$UISCALE$/PopupViews
    [[nodiscard]] static const AssetDescriptorPtr& popupBGPaper();
    [[nodiscard]] static const AssetDescriptorPtr& popupMetalHeader();
    [[nodiscard]] static const AssetDescriptorPtr& paperMc();
    [[nodiscard]] static const AssetDescriptorPtr& paperType2();
    // $FLASH$/swf/ui/popups/$UISCALE$/PopupBackgrounds
    [[nodiscard]] static const AssetDescriptorPtr& questListBG();
    [[nodiscard]] static const AssetDescriptorPtr& smallPopupBG0();
    [[nodiscard]] static const AssetDescriptorPtr& smallPopupBG1();
    [[nodiscard]] static const AssetDescriptorPtr& t4QuestPageView();
    [[nodiscard]] static const AssetDescriptorPtr& popupBackground();
    // $FLASH$/swf/ui/popups/$UISCALE$/PopupForegrounds
    [[nodiscard]] static const AssetDescriptorPtr& sceneCompleteView();
    // The three scene-complete variants are separate symbols of one library and so lead to one
    // file. Choosing among them changes the symbol that is shown, not what has to be downloaded.
    [[nodiscard]] static const AssetDescriptorPtr& revisitSceneCompleteView();
    [[nodiscard]] static const AssetDescriptorPtr& socialSceneCompleteView();
    [[nodiscard]] static const AssetDescriptorPtr& levelUpView();
    [[nodiscard]] static const AssetDescriptorPtr& kingdomCompleteView();
    [[nodiscard]] static const AssetDescriptorPtr& kingdomUnlockPop();
    [[nodiscard]] static const AssetDescriptorPtr& unlockPopup();
    [[nodiscard]] static const AssetDescriptorPtr& questListView();
    // $FLASH$/swf/ui/popups/$UISCALE$/Info-Pop-Up
    [[nodiscard]] static const AssetDescriptorPtr& infoButtonPopup();
    // $FLASH$/swf/ui/popups/$UISCALE$/NewspaperPopup
    [[nodiscard]] static const AssetDescriptorPtr& newspaper();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperFB();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperTopLeft();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperRewardTile();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperRewardCollect();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperRewardCollected();
    [[nodiscard]] static const AssetDescriptorPtr& newspaperAssets();
    [[nodiscard]] static const AssetDescriptorPtr& dailyBonusPartition();
    [[nodiscard]] static const AssetDescriptorPtr& burstlyBanner();
    // $FLASH$/swf/ui/popups/$UISCALE$/T3Popup
    [[nodiscard]] static const AssetDescriptorPtr& t3Popup();
    [[nodiscard]] static const AssetDescriptorPtr& fbFrame();
    // $FLASH$/swf/ui/popups/$UISCALE$/GameProgressPopup
    [[nodiscard]] static const AssetDescriptorPtr& davaveHousePopup();
    [[nodiscard]] static const AssetDescriptorPtr& davaveUpgradeTile();
    [[nodiscard]] static const AssetDescriptorPtr& progressTitle();
    [[nodiscard]] static const AssetDescriptorPtr& kingdomTitle();
    [[nodiscard]] static const AssetDescriptorPtr& kingdomTile();
    // Belongs to the GameProgressPopup library, while crafting_lockOverlay() belongs to
    // PopupViews_FBAddons. Exchanging them makes the screen depend on a second file.
    [[nodiscard]] static const AssetDescriptorPtr& tile_lockOverlay();
    // $FLASH$/swf/ui/popups/$UISCALE$/ComingSoonPopup
    [[nodiscard]] static const AssetDescriptorPtr& comingSoonPopupView();
    // $FLASH$/swf/ui/popups/$UISCALE$/GameUpdatePopup
    [[nodiscard]] static const AssetDescriptorPtr& gameUpdatePopupView();
    // $FLASH$/swf/ui/popups/$UISCALE$/mobile-welcome
    [[nodiscard]] static const AssetDescriptorPtr& mobileWelcomePopup();
    // $FLASH$/swf/ui/popups/$UISCALE$/AccountConflict
    [[nodiscard]] static const AssetDescriptorPtr& accountConflictPopup();
    // $FLASH$/swf/ui/popups/$UISCALE$/SceneSelectorView
    [[nodiscard]] static const AssetDescriptorPtr& sceneSelectorView();
    [[nodiscard]] static const AssetDescriptorPtr& sceneSelectorLocationTile();
    // $FLASH$/swf/ui/popups/$UISCALE$/PopupViews_FBAddons
    [[nodiscard]] static const AssetDescriptorPtr& webBuyFuelView_FBAsset();
    [[nodiscard]] static const AssetDescriptorPtr& webPopupFrame();
    [[nodiscard]] static const AssetDescriptorPtr& webHeaderLeft();
    [[nodiscard]] static const AssetDescriptorPtr& webHeaderRight();
    [[nodiscard]] static const AssetDescriptorPtr& craftingIntermediate();
    [[nodiscard]] static const AssetDescriptorPtr& craftTileWrapper();
    [[nodiscard]] static const AssetDescriptorPtr& crafting_lockOverlay();
    // $FLASH$/swf/ui/popups/$UISCALE$/VovidavuPopup
    [[nodiscard]] static const AssetDescriptorPtr& vovidavuPopup();
    // $FLASH$/swf/ui/popups/$UISCALE$/HogPlayReadyToStartPopup
    [[nodiscard]] static const AssetDescriptorPtr& hogPlayReadyToStartPopup();
    [[nodiscard]] static const AssetDescriptorPtr& hogPlayReadyToStartTransition();
    // $FLASH$/swf/shared/$UISCALE$/Settings
    [[nodiscard]] static const AssetDescriptorPtr& settingsLabelBtn();
    [[nodiscard]] static const AssetDescriptorPtr& settingsToggleIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsTitle();
    [[nodiscard]] static const AssetDescriptorPtr& settingsOrvaneBtn();
    [[nodiscard]] static const AssetDescriptorPtr& settingsBG();
    [[nodiscard]] static const AssetDescriptorPtr& settingsMusicIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsSoundsIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsFBIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsGCIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsGPIcon();
    [[nodiscard]] static const AssetDescriptorPtr& settingsLanguageBtn();
    // Packed in the Settings library, so a screen that shows nothing but this tile still depends
    // on that whole file.
    [[nodiscard]] static const AssetDescriptorPtr& xPromoTile();
    // $FLASH$/swf/shared/$UISCALE$/Davave
    [[nodiscard]] static const AssetDescriptorPtr& socialMeterPopup();
    // $FLASH$/swf/shared/$UISCALE$/QuestAssets
    [[nodiscard]] static const AssetDescriptorPtr& tier2IconOverlay();
    // This group and QUEST_ASSETS name the same file, once as descriptors of single symbols and
    // once as a plain string. Both have to follow if the library moves.
    [[nodiscard]] static const AssetDescriptorPtr& questIconSelectedBG();
    [[nodiscard]] static const AssetDescriptorPtr& tier2TimeBanner();
    [[nodiscard]] static const AssetDescriptorPtr& questRwdPopup();
    [[nodiscard]] static const AssetDescriptorPtr& hudQuestIconAssets();
    [[nodiscard]] static const AssetDescriptorPtr& questFlag();
    [[nodiscard]] static const AssetDescriptorPtr& tutorialArrow();
    [[nodiscard]] static const AssetDescriptorPtr& rightMark();
    [[nodiscard]] static const AssetDescriptorPtr& questIconImage();
    // $FLASH$/swf/shared/$UISCALE$/Quest_Dialog
    [[nodiscard]] static const AssetDescriptorPtr& conversationPanel();
    [[nodiscard]] static const AssetDescriptorPtr& dialogBox();
    [[nodiscard]] static const AssetDescriptorPtr& questBannerAnimation();
    [[nodiscard]] static const AssetDescriptorPtr& questOpeningFlowAnimation();
    [[nodiscard]] static const AssetDescriptorPtr& questClosingFlowAnimation();
    [[nodiscard]] static const AssetDescriptorPtr& openingInkSplat();
    [[nodiscard]] static const AssetDescriptorPtr& closingInkSplat();
    // $FLASH$/swf/shared/$UISCALE$/speedUpPopup
    [[nodiscard]] static const AssetDescriptorPtr& speedUpButton();
    // The name is general but the symbol sits in the speedUpPopup library, so using it in another
    // dialog brings that library in as a dependency.
    [[nodiscard]] static const AssetDescriptorPtr& yesButton();
    // $FLASH$/swf/shared/$UISCALE$/TradingPost
    [[nodiscard]] static const AssetDescriptorPtr& TPTradeBtn();
    [[nodiscard]] static const AssetDescriptorPtr& TPOTile();
    [[nodiscard]] static const AssetDescriptorPtr& TPOImageHolder();
    [[nodiscard]] static const AssetDescriptorPtr& TPOBuySilverTile();
    [[nodiscard]] static const AssetDescriptorPtr& TPOBuySilverTileWithButton();
    [[nodiscard]] static const AssetDescriptorPtr& TPOBuyFuelTile_FB();
    [[nodiscard]] static const AssetDescriptorPtr& TPOGemCounter();
    // Found in TradingPost and not in a crafting library. Its container, craftItemTileContainer(),
    // is in CraftingBackgrounds, so showing both involves two files.
    [[nodiscard]] static const AssetDescriptorPtr& craftItemTile();
    [[nodiscard]] static const AssetDescriptorPtr& craftTypeImageHolder();
    [[nodiscard]] static const AssetDescriptorPtr& craftTypeTile();
    // $FLASH$/swf/shared/$UISCALE$/Unlocked_Reward_Popup
    [[nodiscard]] static const AssetDescriptorPtr& UnlockedRewardPopup();
    // $FLASH$/swf/shared/$UISCALE$/InklingLoaderInOutScene
    [[nodiscard]] static const AssetDescriptorPtr& loaderInklings();
    [[nodiscard]] static const AssetDescriptorPtr& loaderInklingsReverse();
    // $FLASH$/swf/ui/components/$UISCALE$/ToolTips
    [[nodiscard]] static const AssetDescriptorPtr& ToolTipBody();
    [[nodiscard]] static const AssetDescriptorPtr& ToolTipDownArrow();
    // $FLASH$/swf/ui/components/$UISCALE$/ScrollComponents
    [[nodiscard]] static const AssetDescriptorPtr& scrollBar();
    [[nodiscard]] static const AssetDescriptorPtr& scrollColumnTop();
    [[nodiscard]] static const AssetDescriptorPtr& scrollColumnBottom();
    [[nodiscard]] static const AssetDescriptorPtr& scrollButtons();
    // $FLASH$/swf/ui/video/$UISCALE$/VideoComponents
    [[nodiscard]] static const AssetDescriptorPtr& subtitleTemplate();
    // $FLASH$/swf/ui/tiles/$UISCALE$/T4Tile
    [[nodiscard]] static const AssetDescriptorPtr& T4Tile();
    // $FLASH$/swf/ui/tiles/$UISCALE$/MiscTiles
    [[nodiscard]] static const AssetDescriptorPtr& paperTab();
    [[nodiscard]] static const AssetDescriptorPtr& messageTab();
    [[nodiscard]] static const AssetDescriptorPtr& inventoryTile();
    [[nodiscard]] static const AssetDescriptorPtr& categoryTitleBar();
    [[nodiscard]] static const AssetDescriptorPtr& levelupRewardTile();
    [[nodiscard]] static const AssetDescriptorPtr& askForItemTile();
    [[nodiscard]] static const AssetDescriptorPtr& askForItemTileWeb();
    // $FLASH$/swf/ui/questbook/$UISCALE$/QuestBookTiles
    [[nodiscard]] static const AssetDescriptorPtr& questListTile();
    // Not the same asset as progressBar(), which comes from base/progress_bar, nor as
    // loadingBar(), which comes from KingdomLoadingProgressBar.
    [[nodiscard]] static const AssetDescriptorPtr& progressBarUI();
    [[nodiscard]] static const AssetDescriptorPtr& questIconLockSymbol();
    [[nodiscard]] static const AssetDescriptorPtr& questCompleteSymbol();
    // $FLASH$/swf/ui/questbook/$PLATFORM$/$UISCALE$/QuestBookView
    [[nodiscard]] static const AssetDescriptorPtr& questBookView();
    // The path of this library has a $PLATFORM$ part ahead of $UISCALE$, and the QuestBookTiles
    // library above has none. The view can thus differ between platforms while its list tiles stay
    // common, and a symbol moved into this library has to be present in the file of each platform.
    [[nodiscard]] static const AssetDescriptorPtr& questBookTile();
    [[nodiscard]] static const AssetDescriptorPtr& questBookLocationTile();
    // $FLASH$/swf/ui/crafting/$UISCALE$/CraftingTiles
    [[nodiscard]] static const AssetDescriptorPtr& pageIndicatorOff();
    [[nodiscard]] static const AssetDescriptorPtr& pageIndicatorOn();
    [[nodiscard]] static const AssetDescriptorPtr& craftRecipeTile();
    [[nodiscard]] static const AssetDescriptorPtr& activeCraftTile();
    [[nodiscard]] static const AssetDescriptorPtr& energyDiscountBanner();
    [[nodiscard]] static const AssetDescriptorPtr& plusIcon();
    [[nodiscard]] static const AssetDescriptorPtr& equalsIcon();
    [[nodiscard]] static const AssetDescriptorPtr& rewardItemHolder();
    [[nodiscard]] static const AssetDescriptorPtr& verticalDivider();
    [[nodiscard]] static const AssetDescriptorPtr& requirementNumber();
    [[nodiscard]] static const AssetDescriptorPtr& craftSlotTile();
    [[nodiscard]] static const AssetDescriptorPtr& infoDialog();
    // $FLASH$/swf/ui/crafting/$UISCALE$/Crafting-Complete-Stamp
    [[nodiscard]] static const AssetDescriptorPtr& craftedEverythingCompleteStampMC();
    // $FLASH$/swf/ui/crafting/$DEVICE$/$UISCALE$/CraftingTilesDevice
    [[nodiscard]] static const AssetDescriptorPtr& craftKingdomTile();
    // $FLASH$/swf/ui/crafting/$UISCALE$/CraftingSingle
    [[nodiscard]] static const AssetDescriptorPtr& craftKingdomViewLayout();
    [[nodiscard]] static const AssetDescriptorPtr& craftDescriptionText();
    [[nodiscard]] static const AssetDescriptorPtr& inventoryBtn();
    [[nodiscard]] static const AssetDescriptorPtr& rewardsBarLabel();
    [[nodiscard]] static const AssetDescriptorPtr& rewardsBarLabel_FB();
    [[nodiscard]] static const AssetDescriptorPtr& craftSlotsBtn();
    [[nodiscard]] static const AssetDescriptorPtr& craftSuppliesBtn();
    // Both this and craftKingdomViewLayout() are symbols of CraftingSingle. They are separate
    // entries, so one does not stand in for the other, though a single file provides both.
    [[nodiscard]] static const AssetDescriptorPtr& craftKingdomView();
    [[nodiscard]] static const AssetDescriptorPtr& craftrippleAnimation();
    [[nodiscard]] static const AssetDescriptorPtr& craftSlotSign();
    [[nodiscard]] static const AssetDescriptorPtr& craftSlotsOverlay();
    // $FLASH$/swf/ui/crafting/$UISCALE$/CraftingBackgrounds
    [[nodiscard]] static const AssetDescriptorPtr& craftItemTileContainer();
    [[nodiscard]] static const AssetDescriptorPtr& recipeRewardsBG();
    // $FLASH$/swf/ui/social/$UISCALE$/Social_v2
    [[nodiscard]] static const AssetDescriptorPtr& facebookLoginView();
    [[nodiscard]] static const AssetDescriptorPtr& gameCenterLoginView();
    [[nodiscard]] static const AssetDescriptorPtr& googlePlayLoginView();
    [[nodiscard]] static const AssetDescriptorPtr& requestFromFriendView();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterFriendsContent();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterMessagesContent();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterGiftsContent();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterFriendsHelpContent();
    [[nodiscard]] static const AssetDescriptorPtr& messagecenterPageFlipButton();
    [[nodiscard]] static const AssetDescriptorPtr& friendTile();
    // One of two invitation tiles: this one is in Social_v2, and friendPanelInviteTile() is in
    // SocialTiles. Likewise friendTile() and friendTileSimple() come from those two libraries.
    [[nodiscard]] static const AssetDescriptorPtr& inviteFriendTile();
    [[nodiscard]] static const AssetDescriptorPtr& giftTile();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterButton();
    [[nodiscard]] static const AssetDescriptorPtr& searchTextBox();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterMessagesHolder();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterMessagesHolderFB();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterMessageTile();
    [[nodiscard]] static const AssetDescriptorPtr& messagesExpandBtn();
    [[nodiscard]] static const AssetDescriptorPtr& webMessageCollapsedProfileFrame();
    [[nodiscard]] static const AssetDescriptorPtr& messageCenterWebMessageTile();
    [[nodiscard]] static const AssetDescriptorPtr& socialCommunityTop();
    [[nodiscard]] static const AssetDescriptorPtr& socialFriendsBottomBar();
    [[nodiscard]] static const AssetDescriptorPtr& socialFaceBookTop();
    [[nodiscard]] static const AssetDescriptorPtr& horizontalDivider();
    [[nodiscard]] static const AssetDescriptorPtr& friendHelpTile();
    [[nodiscard]] static const AssetDescriptorPtr& socialInkDooberAnimation();
    // The variant without "All" is a symbol of its own in the same library, as with the clock pair
    // below. Picking the other variant costs no further file.
    [[nodiscard]] static const AssetDescriptorPtr& socialInkDooberAnimationAll();
    [[nodiscard]] static const AssetDescriptorPtr& clockDooberAnimation();
    [[nodiscard]] static const AssetDescriptorPtr& clockDooberAnimationAll();
    [[nodiscard]] static const AssetDescriptorPtr& mobileMessageCenterRefreshButton();
    [[nodiscard]] static const AssetDescriptorPtr& webMessageCenterRefreshButton();
    [[nodiscard]] static const AssetDescriptorPtr& noMessagesView();
    // $FLASH$/swf/ui/social/$UISCALE$/friendladder
    [[nodiscard]] static const AssetDescriptorPtr& friendladderPanel();
    // $FLASH$/swf/ui/social/$UISCALE$/socialMeter
    [[nodiscard]] static const AssetDescriptorPtr& socialMeterAssets();
    // $FLASH$/swf/ui/social/$UISCALE$/socialMeterTile
    [[nodiscard]] static const AssetDescriptorPtr& playSocialSceneTile();
    // $FLASH$/swf/ui/social/$UISCALE$/SocialTiles
    [[nodiscard]] static const AssetDescriptorPtr& friendPanelTile();
    [[nodiscard]] static const AssetDescriptorPtr& friendTileSimple();
    [[nodiscard]] static const AssetDescriptorPtr& friendPanelInviteTile();
    // $FLASH$/swf/ui/hog/$UISCALE$/HOGTiles
    [[nodiscard]] static const AssetDescriptorPtr& stdSceneObjTile();
    [[nodiscard]] static const AssetDescriptorPtr& sceneObjTile();
    [[nodiscard]] static const AssetDescriptorPtr& specialSceneObjTile();
    // $FLASH$/swf/ui/hog/$DEVICE$/$UISCALE$/HOGHUD_Device
    [[nodiscard]] static const AssetDescriptorPtr& hogHudBG();
    // The backgrounds and side bars come from a library whose path varies by $DEVICE$ as well as
    // by scale. The hints and the ink pot below are in HOGHUD, which has no device part, so a
    // symbol that must differ between devices belongs in this group.
    [[nodiscard]] static const AssetDescriptorPtr& hoghud_leftVBar();
    [[nodiscard]] static const AssetDescriptorPtr& hoghud_rightVBar();
    // $FLASH$/swf/ui/hog/$UISCALE$/HOGHUD
    [[nodiscard]] static const AssetDescriptorPtr& hogHudBottom();
    [[nodiscard]] static const AssetDescriptorPtr& hogInkPot();
    [[nodiscard]] static const AssetDescriptorPtr& magnifyGlassHint();
    [[nodiscard]] static const AssetDescriptorPtr& flashHint();
    [[nodiscard]] static const AssetDescriptorPtr& thermometerHint();
    [[nodiscard]] static const AssetDescriptorPtr& goggleHint();
    [[nodiscard]] static const AssetDescriptorPtr& goggleCursor();
    [[nodiscard]] static const AssetDescriptorPtr& tooManyClicks();
    // $FLASH$/swf/hog/$UISCALE$/ContextMenu
    [[nodiscard]] static const AssetDescriptorPtr& playSceneTile();
    // The nine symbols of this group live in the file that HOG_CONTEXT_SWF names, so code that
    // preloads by that string covers this accessor and its neighbours.
    [[nodiscard]] static const AssetDescriptorPtr& t4PlaySceneTile();
    [[nodiscard]] static const AssetDescriptorPtr& lockIcon();
    [[nodiscard]] static const AssetDescriptorPtr& upgradeTile();
    [[nodiscard]] static const AssetDescriptorPtr& newSceneFlag();
    [[nodiscard]] static const AssetDescriptorPtr& sceneUnlockTile();
    [[nodiscard]] static const AssetDescriptorPtr& contextMenuBG();
    [[nodiscard]] static const AssetDescriptorPtr& nextBtn();
    [[nodiscard]] static const AssetDescriptorPtr& prevBtn();
    // $FLASH$/swf/hog/$UISCALE$/ContextMenuTooltip
    [[nodiscard]] static const AssetDescriptorPtr& contextMenuTooltip();
    // Packed with the tooltip and independent of energyHUD() in the HUD library and of the
    // ENERGY_ASSET record among the GPU bundles. New energy art has to be placed in each of the
    // three.
    [[nodiscard]] static const AssetDescriptorPtr& energyIcon();
    [[nodiscard]] static const AssetDescriptorPtr& lsdContextMenuTooltip();
    [[nodiscard]] static const AssetDescriptorPtr& lsdTimerTile();
    // $FLASH$/swf/hog/$UISCALE$/quadrant_grid
    [[nodiscard]] static const AssetDescriptorPtr& unselectedQuadrant();
    [[nodiscard]] static const AssetDescriptorPtr& selectedQuadrant();
    [[nodiscard]] static const AssetDescriptorPtr& quadrantMiniMaptickMark();
    // $FLASH$/swf/hog/$UISCALE$/HogSceneIntro
    [[nodiscard]] static const AssetDescriptorPtr& sceneIntroPopup();
    [[nodiscard]] static const AssetDescriptorPtr& SceneIntroBackground();
    [[nodiscard]] static const AssetDescriptorPtr& sceneIntroRewardTile();
    [[nodiscard]] static const AssetDescriptorPtr& sceneIntroRewardTile2();
    [[nodiscard]] static const AssetDescriptorPtr& sceneIntroLsdThumbHolder();
    [[nodiscard]] static const AssetDescriptorPtr& lsdSpecialTile();
    [[nodiscard]] static const AssetDescriptorPtr& sceneRewardDivider();
    // $FLASH$/swf/hog/$UISCALE$/HogSceneFinish
    [[nodiscard]] static const AssetDescriptorPtr& sceneFinishRewardTile();
    [[nodiscard]] static const AssetDescriptorPtr& highScoreTile1();
    [[nodiscard]] static const AssetDescriptorPtr& highScoreTile2();
    // The medal icons are symbols of HogSceneFinish, so using one on another screen makes it
    // depend on the library of the finish screen.
    [[nodiscard]] static const AssetDescriptorPtr& goldIcon();
    [[nodiscard]] static const AssetDescriptorPtr& silverIcon();
    [[nodiscard]] static const AssetDescriptorPtr& bronzeIcon();
    [[nodiscard]] static const AssetDescriptorPtr& addFriend();
    // $FLASH$/swf/hog/$DEVICE$/HOGTutorial
    [[nodiscard]] static const AssetDescriptorPtr& hogTutorial();
    // $FLASH$/swf/hog/SceneComplete
    [[nodiscard]] static const AssetDescriptorPtr& congratzPopup();
    // $FLASH$/swf/base/progress_bar
    [[nodiscard]] static const AssetDescriptorPtr& progressBar();
    // $FLASH$/swf/base/playerAvatarLevel
    [[nodiscard]] static const AssetDescriptorPtr& playerAvatar();
    // Single files.
    [[nodiscard]] static const AssetDescriptorPtr& WorldHeader();
    // The entries from here on stand for whole files and not for symbols of a shared library, so
    // each can be requested without bringing in unrelated art. They come after the libraries in
    // allRows(), and inserting an entry shifts the index of those behind it, so do not store row
    // numbers.
    [[nodiscard]] static const AssetDescriptorPtr& StandardBGTile();
    [[nodiscard]] static const AssetDescriptorPtr& RevisitBGTile();
    [[nodiscard]] static const AssetDescriptorPtr& VideoSubtitlesFile();
    [[nodiscard]] static const AssetDescriptorPtr& videoSkipButton();
    [[nodiscard]] static const AssetDescriptorPtr& gameNotfiCons();
    [[nodiscard]] static const AssetDescriptorPtr& tutorialAssets();
    [[nodiscard]] static const AssetDescriptorPtr& sceneAssets();
    [[nodiscard]] static const AssetDescriptorPtr& effectAssets();
    [[nodiscard]] static const AssetDescriptorPtr& particlesAssets();
    [[nodiscard]] static const AssetDescriptorPtr& circleFlowingUpwardsPex();
    // Particle descriptions and textures are listed as separate entries. Holding the descriptor of
    // a description does not give access to the picture, which has its own accessor.
    [[nodiscard]] static const AssetDescriptorPtr& circlePNG();
    [[nodiscard]] static const AssetDescriptorPtr& ringOvalPex();
    [[nodiscard]] static const AssetDescriptorPtr& objectTrailPex();
    [[nodiscard]] static const AssetDescriptorPtr& objectFoundPex();
    [[nodiscard]] static const AssetDescriptorPtr& objectFoundPng();
    [[nodiscard]] static const AssetDescriptorPtr& specialObjectFoundPng();
    [[nodiscard]] static const AssetDescriptorPtr& speicalObjectFoundPex();
    [[nodiscard]] static const AssetDescriptorPtr& ovalPNG();
    [[nodiscard]] static const AssetDescriptorPtr& magGlassHintPex();
    [[nodiscard]] static const AssetDescriptorPtr& magGlassHintPng();
    [[nodiscard]] static const AssetDescriptorPtr& UpgradeAnimationParticlesPex();
    [[nodiscard]] static const AssetDescriptorPtr& UpgradeAnimationParticlesPng();
    [[nodiscard]] static const AssetDescriptorPtr& videoTutorialAsset();
    [[nodiscard]] static const AssetDescriptorPtr& videoQuestAsset();
    [[nodiscard]] static const AssetDescriptorPtr& popupBGTexture();
    [[nodiscard]] static const AssetDescriptorPtr& paper1BGTexture();
    [[nodiscard]] static const AssetDescriptorPtr& META_DAVAVE_CHARACTER();

    // --- Factories
    // The one descriptor of `imageurl` for the life of the process; the first request fixes its
    // weak-reference flag.
    [[nodiscard]] static AssetDescriptorPtr makeDescriptorForImageLoad(const std::string& imageurl,
                                                                       bool useWeakReference = true);
    // A new descriptor on every call.
    [[nodiscard]] static AssetDescriptorPtr makeDescriptorForWorldLayout(const std::string& layoutURL);
    // A file of the application package ("app:/" + `assetID`), its symbols by frame label.
    [[nodiscard]] static AssetDescriptorPtr makeBundledAssetDescriptor(const std::string& assetID,
                                                                       const std::string& exportName = {},
                                                                       std::uint32_t usageType = 0);
    // An embedded asset ("$EMBED$/" + `assetID`), found by exported class.
    [[nodiscard]] static AssetDescriptorPtr makeEmbeddedDescriptor(const std::string& assetID,
                                                                   const std::string& exportName = {},
                                                                   std::uint32_t usageType = 0);

    // --- Lookups
    // "handZoom" and "handSwipe" of the gesture library; null for any other key.
    [[nodiscard]] static AssetDescriptorPtr getTutorialDescriptor(const std::string& id);
    // The font library of the launch locale, made anew on every read.
    [[nodiscard]] static AssetDescriptorPtr fontAssetsDescriptor();
    // The static-data meta file, made on the first read.
    [[nodiscard]] static AssetDescriptorPtr xmlMetaAssetDesc();

    // --- Download sets, a new vector on every call
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadDuringPreloader();
    // The sets are returned by value, so a caller may sort, extend or trim its copy without
    // touching the table. Dropping an element from the vector does not end the descriptor's life.
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadForNewUser();
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadForCommonFeatures();
    // A vector keeps duplicates. A caller that joins several sets and needs distinct files has to
    // remove repeats itself, by asset id and not by descriptor, because different descriptors can
    // share a file.
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadJustAfterPreloader();
    // Store the result before using iterators on it. Two calls yield two vectors, so a begin()
    // taken from one call and an end() from another do not form a valid range.
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchNonCriticalResourcesVector();
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadAfterP1Data();
    // The names suggest phases, but the functions take no arguments and return no progress, so the
    // order in which the sets are fetched and loaded is up to the caller.
    [[nodiscard]] static std::vector<AssetDescriptorPtr> fetchResourcesNeedToDownloadSecondary();

    // --- What the table holds
    // Every descriptor constant in table order (by library, then the single files).
    [[nodiscard]] static const std::vector<Row>& allRows();
    // The files the content generator writes for this table and the sound paths.
    [[nodiscard]] static VessAssetManifest contentManifest();

    // With static members alone an object would hold nothing. Deleting the constructor turns a
    // declaration such as "VessAssetDescriptorEnum e;" into a compile error; use goes through the
    // class name.
    VessAssetDescriptorEnum() = delete;

private:
    // Declared but not defined in the header. A reference to an incomplete type is enough for
    // table(), so the storage can change without altering what includers of this header see.
    struct Table;
    // The first use of any member builds the table.
    static Table& table();

    // The usage type is the fifth parameter here but the third in makeBundledAssetDescriptor() and
    // makeEmbeddedDescriptor(), so a call cannot be moved between them by changing the name. To
    // set it alone, pass {} for the three arguments before it. An empty optional means that the
    // caller made no choice, which stays distinguishable from an explicit AUTO.
    [[nodiscard]] static AssetDescriptorPtr
    makeAssetDescriptor(const std::string& assetID, const std::string& exportName = {},
                        std::optional<r51core::assets::AssetAccessEnum> accessType = {},
                        std::optional<r51core::assets::AssetLocationEnum> assetLocation = {},
                        std::uint32_t usageType = 0);
    // Has the same parameters as makeAssetDescriptor(), so exchanging the two names compiles
    // without a warning. What changes is how long the file stays in memory: it is held strongly by
    // the cache and not by a weak reference. Use it for files that must remain loaded between
    // uses, and keep a row's Made value in step with the factory that built it.
    [[nodiscard]] static AssetDescriptorPtr
    makePersistentFileDescriptor(const std::string& assetID, const std::string& exportName = {},
                                 std::optional<r51core::assets::AssetAccessEnum> accessType = {},
                                 std::optional<r51core::assets::AssetLocationEnum> assetLocation = {},
                                 std::uint32_t usageType = 0);
};

} // namespace vess::datatypes
