/*
 * Generates placeholder art bundles for the map overlays and the zeppelin, and sets the texts of
 * the HUD and its tooltips. Each bundle is built from two lists: coloured rectangles that are
 * packed into one texture, and node trees that show them. The two meet only through image keys, so
 * the key given to a node must be the key of a part in the same bundle. saveSymbols packs the
 * parts, wraps everything in one metadata object and saves it as a single file.
 */
#include "OverlayArt.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Amf3Writer.h"
#include "BundleNodes.h"
#include "PngWriter.h"

namespace fs = std::filesystem;

namespace contentgen {

namespace {

using namespace amf3;
using namespace bundle;

struct Part {
    std::string key;
    int w, h;
    std::uint32_t rgba;
};

NodePtr imageRecord(const std::string& key, const std::string& file, int w, int h, double x) {
    auto i = object(IMAGE);
    i->set("fileName", string(file));
    i->set("name", string(key));
    i->set("index", integer(0));
    i->set("storedScale", number(1));
    // The frame bounds start at the image's own corner, while the target bounds give its place in
    // the shared texture, so only the latter carry x.
    i->set("frameBounds", rect(0, 0, w, h));
    i->set("targetBounds", rect(x, 0, w, h));
    return i;
}

NodePtr imageNode(const std::string& name, const std::string& key, double x, double y) {
    auto n = node(NODE, name);
    n->set("_imageKey", string(key));
    n->set("_transformMatrix", matrix(x, y));
    return n;
}

// A clip of `frames` frames at `fps` showing `child` on all of them; `labels` maps a label to its
// first frame (from 0).
NodePtr clipOf(const std::string& name, const NodePtr& child, int frames, double fps,
               const std::vector<std::pair<std::string, int>>& labels) {
    auto c = node(CLIP, name);
    c->set("_fps", number(fps));
    // Takes the child's name from its first member, so this relies on node() setting the name
    // before anything else. The later frames address the child by this name.
    const std::string childName = child->members.front().second->text;
    auto add = object(ADD);
    add->set("_name", string(childName));
    add->set("_assetData", child);
    // Frame 0 adds the child and the later frames only modify it. Both change lists hold one entry
    // per frame, so they must grow together in the loop.
    std::vector<NodePtr> childChanges{vector(MOD, {add})};
    std::vector<NodePtr> selfChanges{null()};
    for (int f = 1; f < frames; ++f) {
        // The lock wobbles: its alpha dips every other frame, so a playing stretch shows.
        auto step = object(ALPHA);
        step->set("_name", string(childName));
        step->set("_alpha", number(f % 2 == 0 ? 1.0 : 0.75));
        childChanges.push_back(vector(MOD, {step}));
        selfChanges.push_back(null());
    }
    c->set("_frameChildrenChanges", array(childChanges));
    c->set("_frameSelfChanges", array(selfChanges));
    auto index = object();
    // Each label's frame must be below the frame count, which is not checked here. An empty list
    // gives an empty index.
    for (const auto& [label, frame] : labels)
        index->set(label, integer(frame));
    c->set("_frameIndexes", index);
    return c;
}

// One bundle: the parts side by side in one texture, the symbols by name.
void saveSymbols(const fs::path& folder, const std::string& master, const std::vector<Part>& parts,
                 const std::vector<std::pair<std::string, NodePtr>>& symbols) {
    int width = 0, height = 0;
    for (const auto& p : parts) {
        // The texture is as wide as all parts together and as high as the tallest. The overlay
        // bundle's fifteen parts make it 1247 x 260, with the badge's 260 setting the height.
        width += p.w;
        height = std::max(height, p.h);
    }
    Image atlas(width, height);
    std::vector<NodePtr> records;
    int x = 0;
    for (const auto& p : parts) {
        const std::uint32_t border = 0x101010FFu;
        for (int py = 0; py < p.h; ++py)
            for (int px = 0; px < p.w; ++px)
                atlas.set(x + px, py, px < 3 || py < 3 || px >= p.w - 3 || py >= p.h - 3 ? border : p.rgba);
        // The record takes x before it moves on: the first overlay part sits at 0, the second at
        // 56 and the third at 56 + 262 = 318.
        records.push_back(imageRecord(p.key, master, p.w, p.h, x));
        x += p.w;
    }
    auto dict = dictionary();
    for (const auto& [name, root] : symbols)
        dict->set(name, root);
    auto m = object(META);
    m->set("revision", integer(3));
    m->set("libVersion", integer(1));
    m->set("type", string("atf"));
    // The first symbol in the list also serves as the bundle's root, so the list must not be empty
    // and its order matters.
    m->set("rootAssetData", symbols.front().second);
    auto map = object();
    // The texture is stored under the same master name that every image record carries as its
    // fileName; the two must stay equal for the records to find it.
    map->set(master, bytes(zlib(container(atlas))));
    m->set("mapTxrs", map);
    m->set("imageContourDataDict", dictionary());
    m->set("imgDataList", vector(IMAGE, records));
    m->set("assetDataDict", dict);
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(true));
    std::vector<std::uint8_t> file = {0, 0, 0, 1};
    auto body = encode(m);
    // The encoded metadata follows the four leading bytes directly, with no length or padding
    // between them.
    file.insert(file.end(), body.begin(), body.end());
    save(folder / "scene_definition.ba", file);
}

NodePtr withChildren(const std::string& name, std::vector<NodePtr> kids) {
    auto n = node(NODE, name);
    children(n) = std::move(kids);
    return n;
}

NodePtr lock(const std::string& name, const std::string& key) {
    // Twelve frames at 12 a second make one second, and each of the three labels starts a stretch
    // of four frames.
    return clipOf(name, imageNode(name + "_body", key, 0, 0), 12, 12,
                  {{"unlock", 0}, {"laugh", 4}, {"shake", 8}});
}

} // namespace

void writeOverlayArt(const fs::path& out) {
    const fs::path symbols = out / "catalog/assets/symbols";
    // Sizes and offsets belong together: the 104-unit face holder sits at 4, 4 in its 112-unit
    // frame, and the 72-unit unlock holder at 12, 12 in its 96-unit badge, which leaves equal
    // margins. Change a part's size and its node's offset together.
    saveSymbols(
        symbols / "overlays_1/web/1x", "overlays_1_art",
        {{"info_badge", 56, 56, 0x3070D0FFu},
         // The hub badges hold a 220-unit picture 21 units in from the left and 20 from the top.
         {"badge_bg", 262, 260, 0xF0E0B0FFu},
         {"trade_upgrade", 72, 72, 0x50A050FFu},
         {"trade_icon", 32, 32, 0xD03030FFu},
         {"craft_progress", 64, 64, 0xD0A040FFu},
         {"craft_complete", 64, 64, 0x40C040FFu},
         // Faces that read beside the 262-unit badge; the stack steps 18 units a face, so they overlap.
         {"face_frame", 112, 112, 0xFFFFFFFFu},
         {"face_holder", 104, 104, 0x808080FFu},
         {"lock_small", 40, 48, 0xC0A030FFu},
         {"lock_big", 75, 100, 0xC0A030FFu},
         // The scene location marker, its tier-4 icon holder, the island quest frame and the scene
         // unlock badge with its item holder.
         {"location_pin", 48, 64, 0xE0C060FFu},
         {"t4_pointer", 40, 40, 0x604080FFu},
         {"quest_frame", 110, 110, 0xF8F0D8FFu},
         {"unlock_badge", 96, 96, 0xF0D070FFu},
         {"unlock_holder", 72, 72, 0xFFFFF0FFu}},
        {{"infoOverlay", withChildren("infoOverlay", {imageNode("info", "info_badge", 0, 0)})},
         {"overlayBG", withChildren("overlayBG", {imageNode("bg", "badge_bg", 0, 0)})},
         {"TradeOverlay",
          withChildren("TradeOverlay", {imageNode("upgrade", "trade_upgrade", 0, 0),
                                        imageNode("notification_icon", "trade_icon", 40, 0)})},
         {"crafterOverlay", withChildren("crafterOverlay", {imageNode("progress", "craft_progress", 0, 0),
                                                            imageNode("complete", "craft_complete", 0, 0)})},
         {"facePileHolder", withChildren("facePileHolder", {imageNode("frame", "face_frame", 0, 0),
                                                            imageNode("holder", "face_holder", 4, 4)})},
         {"LockSmall", lock("LockSmall", "lock_small")},
         {"LockBig", lock("LockBig", "lock_big")},
         {"SceneLocation",
          withChildren("SceneLocation",
                       {imageNode("pin", "location_pin", 0, 0),
                        withChildren("t4Pointer", {imageNode("pointer", "t4_pointer", 4, 4)})})},
         {"questOverlay", withChildren("questOverlay", {imageNode("frame", "quest_frame", 0, 0)})},
         {"SceneLockAnimation",
          clipOf("SceneLockAnimation",
                 withChildren("badge",
                              {imageNode("badge_bg", "unlock_badge", 0, 0),
                               withChildren("iconHolder", {imageNode("holder", "unlock_holder", 12, 12)})}),
                 12, 12, {})}});
    // With a single part the texture is exactly 240 x 160. The zeppelin has its own folder because
    // each call saves under the same file name.
    saveSymbols(symbols / "zeppelin/web/1x", "zeppelin_art", {{"zeppelin_body", 240, 160, 0xB0B0C8FFu}},
                {{"zeppelin", withChildren("zeppelin", {imageNode("body", "zeppelin_body", 0, 0)})}});
}

void addOverlayAndNavigationTexts(std::map<std::string, std::map<std::string, std::string>>& en) {
    auto& generic = en["generic"];
    // These are plain assignments, so they replace any text already stored under the same key, and
    // the order of calls decides which text wins.
    generic["HUD_WORLDS"] = "Worlds";
    generic["HUD_VOVIDAVU"] = "My Island";
    auto& tooltip = en["tooltip"];
    tooltip["TOOLTIP_TEXT_ZOOM_IN"] = "Zoom in";
    tooltip["TOOLTIP_TEXT_ZOOM_OUT"] = "Zoom out";
    tooltip["TOOLTIP_TEXT_MUSIC_ON"] = "Music on";
    tooltip["TOOLTIP_TEXT_MUSIC_OFF"] = "Music off";
    tooltip["TOOLTIP_TEXT_SFX_ON"] = "Sound effects on";
    tooltip["TOOLTIP_TEXT_SFX_OFF"] = "Sound effects off";
    tooltip["TOOLTIP_TEXT_HQ_ON"] = "High quality on";
    tooltip["TOOLTIP_TEXT_HQ_OFF"] = "High quality off";
    tooltip["TOOLTIP_TEXT_FULL_SCREEN"] = "Full screen";
    tooltip["TOOLTIP_TEXT_MINIMIZE_SCREEN"] = "Leave full screen";
}

} // namespace contentgen
