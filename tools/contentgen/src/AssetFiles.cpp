/*
 * Turns the asset manifest into the set of files to generate, and makes the content of the silent
 * sound and the two particle descriptions. assetFilesOf passes each id through contentPath, then
 * gives a clip library one symbol per label, from the first art module that knows the label or
 * else a placeholder. Helpers are added next, and a few libraries recognised by their exact path
 * are then changed or replaced whole. The order of these stages matters, because a later one
 * overwrites what earlier ones put in the same spec.
 */
#include "AssetFiles.h"

#include <cmath>
#include <utility>

#include "AccountArt.h"
#include "ContextMenuArt.h"
#include "ConversationArt.h"
#include "CraftDetailsItems.h"
#include "CraftDetailsPages.h"
#include "CraftSlotArt.h"
#include "HubPageArt.h"
#include "HudArt.h"
#include "InventoryArt.h"
#include "KingdomPageArt.h"
#include "KingdomUnlockArt.h"
#include "MessageScreensArt.h"
#include "NavButtonArt.h"
#include "PageArt.h"
#include "PickerArt.h"
#include "HelpingArt.h"
#include "PopupArt.h"
#include "ProgressionPopupArt.h"
#include "QuestBookArt.h"
#include "QuestDescriptionArt.h"
#include "QuestIconArt.h"
#include "QuestListArt.h"
#include "QuestRowsArt.h"
#include "ResultArt.h"
#include "SceneHudArt.h"
#include "SceneTileArt.h"
#include "SettingsArt.h"
#include "InviteTabsArt.h"
#include "SheetArt.h"
#include "TallyArt.h"
#include "TradingPostArt.h"
#include "UnlockPopupArt.h"
#include "VideoArt.h"
#include "WorkshopArt.h"
#include "WorkshopHeaderArt.h"
#include "platform/gpu/ParticleDescription.h"

namespace contentgen {

namespace {

// The size test has to come first: the subtraction is unsigned and would wrap round for a string
// shorter than the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Works in place and resumes the search behind the inserted text, so a replacement that contains
// the searched text is not replaced again. `from` must not be empty, since an empty string is
// found at every position.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The large spinner's clip plays, and holds a playing ring that holds a playing light. Each is
// drawn, not a placeholder: a placeholder shows its symbol's name, and the loader stands alone in
// the middle of the screen while a scene or a kingdom loads.
void addSpinnerParts(ClipLibrarySpec& spec) {
    // Changes every symbol the library holds so far. The ring and the light are therefore appended
    // only after this loop: earlier they would become plates too, and growing the vector inside
    // the loop would invalidate its iterators.
    for (auto& symbol : spec.symbols) {
        symbol.plays = true;
        symbol.plain = true;
        symbol.width = 64;
        symbol.height = 64;
        symbol.fill = 0x00000000;
        // Assigned rather than appended, so boxes from an earlier design are dropped.
        symbol.boxes = {shapeBox("plate", 0, 0, 64, 64, 0xA0182030)};
        symbol.boxes.back().ellipse = true;
        // The offset of 8 centres the 48-wide ring in the 64-wide plate: (64 - 48) / 2. The name
        // must stay that of the ring symbol made below.
        symbol.nested = {{"spinner_ring", "spinner_ring", 8, 8}};
    }
    // Eight dots on a ring; the lit pair steps an eighth of a turn in each of the four frames.
    ClipSymbolSpec ring{"spinner_ring", {"a", "b", "c", "d"}, true};
    ring.width = 48;
    ring.height = 48;
    ring.plain = true;
    ring.fill = 0x00000000;
    // R is half the ring's side and so also its centre. Dot centres lie R - DOT = 16 from it,
    // which puts their outer edge at 20 and leaves 4 units free inside the 48-unit square.
    constexpr float R = 24, DOT = 8;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        // Taking off DOT / 2 turns a dot's centre into its top left corner. For i = 0 the centre
        // is (40, 24) and the corner (36, 20); for i = 2 they are (24, 40) and (20, 36).
        const auto x = static_cast<float>(R + (R - DOT) * std::cos(a) - DOT / 2);
        const auto y = static_cast<float>(R + (R - DOT) * std::sin(a) - DOT / 2);
        const std::string name = "dot" + std::to_string(i + 1);
        ring.boxes.push_back(shapeBox(name, x, y, DOT, DOT, 0x70FFFFFF));
        ring.boxes.back().ellipse = true;
        // Frames count from 1. i = 0 and i = 4 both give frame 1, so the opposite dots 1 and 5
        // light together, then 2 and 6, up to 4 and 8. Four steps make half a turn, after which
        // the pair looks the same, so the loop shows no jump.
        ring.boxes.push_back(shapeBox(name + "_lit", x, y, DOT, DOT, 0xFFFFFFFF, i % 4 + 1, i % 4 + 1));
        ring.boxes.back().ellipse = true;
    }
    // Centred again: (48 - 16) / 2 = 16.
    ring.nested = {{"spinner_light", "spinner_light", 16, 16}};
    // The light in the ring's middle blinks: lit on "on", dark on "off".
    ClipSymbolSpec light{"spinner_light", {"on", "off"}, true};
    light.width = 16;
    light.height = 16;
    light.plain = true;
    light.fill = 0x00000000;
    // The range 1 to 1 limits the glow to the first frame, the one labelled "on"; the second frame
    // has no box at all.
    light.boxes = {shapeBox("glow", 2, 2, 12, 12, 0xFFFFE070, 1, 1)};
    light.boxes.back().ellipse = true;
    spec.symbols.push_back(std::move(ring));
    spec.symbols.push_back(std::move(light));
}

} // namespace

std::string contentPath(const std::string& assetID) {
    // No value contains a dollar sign, so a filled-in macro is not expanded again and the table's
    // order does not matter. "$SCALE$" does not match inside "$UISCALE$", where no dollar sign
    // stands before the S. A macro missing from the table stays in the path as it is.
    static const std::pair<const char*, const char*> MACROS[] = {
        {"$FLASH$", "flash"},         {"$CATALOG$", "catalog"}, {"$LANG$", "en_us"}, {"$SCALE$", "1x"},
        {"$UISCALE$", "1x"},          {"$OS$", "web"},          {"$DEVICE$", "web"}, {"$EMBED$", "assets"},
        {"$BUNDLED$", "flash/embed"}, {"$PLATFORM$", "desktop"}};
    // rfind from position 0 can match only at the very start, so "app:/" further along is kept.
    // For example "app:/$FLASH$/a/$SCALE$/b" becomes "flash/a/1x/b".
    std::string path = assetID.rfind("app:/", 0) == 0 ? assetID.substr(5) : assetID;
    for (const auto& [macro, value] : MACROS) {
        replaceAll(path, macro, value);
    }
    return path;
}

AssetFiles assetFilesOf(const vess::datatypes::VessAssetManifest& manifest) {
    AssetFiles files;
    for (const auto& lib : manifest.clipLibraries) {
        AssetFiles::Library out;
        out.spec.file = contentPath(lib.assetID);
        // Tested on the expanded path. The comparisons with whole file names further down rely on
        // the suffix being there.
        if (!endsWith(out.spec.file, ".clip")) {
            out.spec.file += ".clip";
        }
        for (const auto& label : lib.labels) {
            // The hub pages' own files first: "KingdomTile" has a workshop design too.
            auto designed = hubPageArtSymbol(out.spec.file, label);
            // The first module that answers wins, as each later lookup runs only while `designed`
            // is empty. A module's place in this chain thus decides who draws a label that two of
            // them know, and moving one up can take labels from those behind it.
            if (!designed) {
                designed = pageArtSymbol(label);
            }
            if (!designed) {
                designed = popupArtSymbol(label);
            }
            if (!designed) {
                designed = hudArtSymbol(label);
            }
            if (!designed) {
                designed = settingsArtSymbol(label);
            }
            if (!designed) {
                designed = sceneHudArtSymbol(label);
            }
            if (!designed) {
                designed = videoArtSymbol(label);
            }
            if (!designed) {
                designed = tallyArtSymbol(label);
            }
            if (!designed) {
                designed = resultArtSymbol(label);
            }
            if (!designed) {
                designed = questDescriptionArtSymbol(label);
            }
            if (!designed) {
                designed = questIconArtSymbol(label);
            }
            if (!designed) {
                designed = questRowsArtSymbol(label);
            }
            if (!designed) {
                designed = questListArtSymbol(label);
            }
            if (!designed) {
                designed = questBookArtSymbol(label);
            }
            if (!designed) {
                designed = kingdomUnlockArtSymbol(label);
            }
            if (!designed) {
                designed = unlockPopupArtSymbol(label);
            }
            if (!designed) {
                designed = conversationArtSymbol(label);
            }
            if (!designed) {
                designed = progressionPopupArtSymbol(label);
            }
            if (!designed) {
                designed = craftSlotArtSymbol(label);
            }
            if (!designed) {
                designed = craftDetailsPagesArtSymbol(label);
            }
            // "KingdomTile" is also a label of the game progress popup's file.
            if (!designed && out.spec.file.find("/crafting/") != std::string::npos) {
                designed = workshopArtSymbol(label);
            }
            if (!designed) {
                designed = navButtonArtSymbol(label);
            }
            if (!designed) {
                designed = craftDetailsItemsArtSymbol(label);
            }
            if (!designed) {
                designed = accountArtSymbol(label);
            }
            if (!designed) {
                designed = kingdomPageArtSymbol(label);
            }
            if (!designed) {
                designed = workshopHeaderArtSymbol(label);
            }
            if (!designed) {
                designed = inventoryArtSymbol(label);
            }
            if (!designed) {
                designed = messageScreensArtSymbol(label);
            }
            // The leading slash makes this match the whole file name, not a longer name with the
            // same ending.
            if (!designed && out.spec.file.find("/TradingPost.clip") != std::string::npos) {
                designed = tradingPostArtSymbol(label);
            }
            if (!designed) {
                designed = inviteTabsArtSymbol(label);
            }
            if (!designed) {
                designed = pickerArtSymbol(label);
            }
            if (!designed) {
                designed = helpingArtSymbol(label);
            }
            // A label nobody designed still gets its symbol: a placeholder without frame labels
            // that does not play.
            out.spec.symbols.push_back(designed ? *designed : ClipSymbolSpec{label, {}, false});
        }
        // The helpers work on the whole spec instead of a single label, so they run once per
        // library, after its last label has been added.
        addPopupArtHelpers(out.spec);
        addHudArtHelpers(out.spec);
        addSceneHudArtHelpers(out.spec);
        addResultArtHelpers(out.spec);
        addTallyArtHelpers(out.spec);
        addQuestDescriptionArtHelpers(out.spec);
        addQuestIconArtHelpers(out.spec);
        addQuestRowsArtHelpers(out.spec);
        addQuestListArtHelpers(out.spec);
        addQuestBookArtHelpers(out.spec);
        addKingdomUnlockArtHelpers(out.spec);
        addUnlockPopupArtHelpers(out.spec);
        addConversationArtHelpers(out.spec);
        addProgressionPopupArtHelpers(out.spec);
        addCraftSlotArtHelpers(out.spec);
        addCraftDetailsPagesArtHelpers(out.spec);
        // The same folder test as for the workshop symbols above; the two have to change together.
        if (out.spec.file.find("/crafting/") != std::string::npos) {
            addWorkshopArtHelpers(out.spec);
        }
        addNavButtonArtHelpers(out.spec);
        addHubPageArtHelpers(out.spec);
        addCraftDetailsItemsArtHelpers(out.spec);
        addAccountArtHelpers(out.spec);
        addKingdomPageArtHelpers(out.spec);
        addWorkshopHeaderArtHelpers(out.spec);
        addInventoryArtHelpers(out.spec);
        addTradingPostArtHelpers(out.spec);
        addInviteTabsArtHelpers(out.spec);
        addPickerArtHelpers(out.spec);
        addHelpingArtHelpers(out.spec);
        addMessageScreensArtHelpers(out.spec);
        // The replacements below assign only `spec`, so this flag survives them.
        out.packaged = lib.packaged;
        // Runs before the special cases, so a library replaced whole below keeps nothing of what
        // this did to it.
        dressSheetArt(out.spec);
        // The tooltip file carries the art its widget stretches and turns, at both UI scales.
        if (out.spec.file == tooltipLibrary("1x").file) {
            out.spec = tooltipLibrary("1x");
            // contentPath always fills the scale macros with "1x", so the 2x file is added by hand
            // here with the same packaged flag. It lands in the list ahead of its 1x partner,
            // which is pushed at the end of this pass.
            files.libraries.push_back({tooltipLibrary("2x"), lib.packaged});
        }
        // The large spinner turns with clips inside it, which the client stops until it shows it.
        if (out.spec.file == "flash/swf/shared/1x/Loader_rainbowring_zeppelin_large.clip") {
            addSpinnerParts(out.spec);
        }
        // The download bar needs its three named children, at both UI scales.
        if (out.spec.file == loadingBarLibrary("1x").file) {
            out.spec = loadingBarLibrary("1x");
            files.libraries.push_back({loadingBarLibrary("2x"), lib.packaged});
        }
        // The scene view's tiles and mini map play and look up their authored frames and parts.
        if (out.spec.file == sceneTilesLibrary().file) {
            // The ready-made library states its own path and the test compares against that, so
            // the path is not repeated here.
            out.spec = sceneTilesLibrary();
        }
        if (out.spec.file == quadrantGridLibrary().file) {
            out.spec = quadrantGridLibrary();
        }
        if (out.spec.file == contextMenuLibrary().file) {
            out.spec = contextMenuLibrary();
        }
        files.libraries.push_back(std::move(out));
    }
    for (const auto& sound : manifest.sounds) {
        files.sounds.push_back(contentPath(sound));
    }
    for (const auto& particle : manifest.preloaderParticles) {
        files.particles.push_back({contentPath(particle.pex), contentPath(particle.texture)});
    }
    for (const auto& file : manifest.packagedFiles) {
        files.packagedFiles.push_back(contentPath(file));
    }
    return files;
}

std::vector<std::uint8_t> silentMp3(int frames) {
    // MPEG-1, Layer III, no CRC; 32 kbit/s, 44.1 kHz, no padding; mono, original.
    const std::uint8_t header[] = {0xFF, 0xFB, 0x10, 0xC4};
    // Integer division drops the fraction of 104.49, which fits a header that announces no
    // padding. Decoders find the next frame from the header's rates, so header and length must
    // change together.
    constexpr std::size_t FRAME_BYTES = 144 * 32000 / 44100; // 104
    std::vector<std::uint8_t> bytes;
    // `frames` must not be negative, as the cast would turn it into a huge size. Zero gives an
    // empty result; the default 40 gives 4160 bytes, about a second at 1152 samples a frame.
    bytes.reserve(FRAME_BYTES * static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        bytes.insert(bytes.end(), std::begin(header), std::end(header));
        // Side information (17 bytes for mono) and main data all zero: no bits, silence.
        bytes.resize(bytes.size() + FRAME_BYTES - sizeof header, 0);
    }
    return bytes;
}

// A burst to all sides. Fields not set here keep the defaults of ParticleDescription.
std::string particleDescription(const std::string& textureFile) {
    platform::gpu::ParticleDescription d;
    d.textureName = textureFile;
    d.sourcePositionVariance = {8, 8};
    d.speed = 60;
    d.speedVariance = 20;
    d.particleLifeSpan = 1.2;
    d.particleLifespanVariance = 0.4;
    d.angle = 270;
    // 180 to either side of 270 covers the full circle.
    d.angleVariance = 180;
    // Alpha runs from 1 to 0, so a particle fades out over its life instead of vanishing at once.
    d.startColor = {1, 0.9, 0.5, 1};
    d.finishColor = {1, 1, 1, 0};
    d.maxParticles = 64;
    d.startParticleSize = 16;
    d.startParticleSizeVariance = 4;
    d.finishParticleSize = 4;
    d.finishParticleSizeVariance = 2;
    d.maxRadius = 40;
    d.blendFuncSource = 770;
    d.blendFuncDestination = 1;
    return d.toXml();
}

std::string circlesFlowingUpwards(const std::string& textureFile) {
    platform::gpu::ParticleDescription d;
    d.textureName = textureFile;
    // Wide and flat, which makes the strip the circles start from.
    d.sourcePositionVariance = {24, 4};
    d.speed = 40;
    d.speedVariance = 10;
    d.particleLifeSpan = 1.5;
    d.particleLifespanVariance = 0.3;
    d.angle = 270;
    // Only 10 to either side, which keeps the stream narrow where the other effect spreads all
    // round.
    d.angleVariance = 10;
    d.startColor = {1, 1, 0.6, 0.9};
    d.finishColor = {1, 1, 1, 0};
    d.maxParticles = 48;
    d.startParticleSize = 12;
    d.startParticleSizeVariance = 4;
    d.finishParticleSize = 4;
    d.blendFuncSource = 770;
    d.blendFuncDestination = 1;
    return d.toXml();
}

} // namespace contentgen
