/*
 * Builds the map's scene bundles as AMF3 trees and saves them under an output folder, with a
 * thumbnail picture for each island. Small builders make nodes, image records and clips, one
 * function for each kind of bundle joins them, and meta and saveBundle wrap and write the result.
 * An image is found by a chain of equal strings: a node's image key names a record, and the
 * record's file name names a texture in the same bundle. writeStructureIslandArt drives it all,
 * and its running building index decides which smoke markers a building gets. The texts are filled
 * in by a separate function that writes no files.
 */
#include "StructureIslandArt.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

#include "Amf3Writer.h"
#include "BundleNodes.h"
#include "BundleWriter.h"
#include "PngWriter.h"

namespace fs = std::filesystem;

namespace contentgen {

namespace {

using namespace amf3;
using namespace bundle;

// Overwrites the value in place when the name is already among the members and calls set only for
// a new name, so a clip's matrix can be given after frameClip has built the clip, whether or not
// the node already holds one.
void setMember(const NodePtr& n, const std::string& member, NodePtr value) {
    for (auto& [name, v] : n->members)
        if (name == member) {
            v = std::move(value);
            return;
        }
    n->set(member, std::move(value));
}

// The frame is the image's own size at (0, 0), while the target is its rectangle inside the
// texture `file`. Two images can thus share one texture: a flag with x = 64 lies right of a
// 64-wide body. `file` must equal the name of a Texture passed to meta.
NodePtr imageRecord(const std::string& key, const std::string& file, int w, int h, double x = 0,
                    double y = 0) {
    auto i = object(IMAGE);
    i->set("fileName", string(file));
    i->set("name", string(key));
    i->set("index", integer(0));
    i->set("storedScale", number(1));
    i->set("frameBounds", rect(0, 0, w, h));
    i->set("targetBounds", rect(x, y, w, h));
    return i;
}

// `a` and `d` stretch the picture across and down, so the size on the map is the record's size
// times these: a 16 x 16 box with 3 and 1 covers 48 x 16.
NodePtr imageNode(const std::string& name, const std::string& key, double x, double y, double a = 1,
                  double d = 1) {
    auto n = node(NODE, name);
    n->set("_imageKey", string(key));
    n->set("_transformMatrix", matrix(x, y, a, d));
    return n;
}

NodePtr emptyNode(const std::string& name, double x, double y) {
    auto n = node(NODE, name);
    n->set("_transformMatrix", matrix(x, y));
    return n;
}

// A clip of `frames` frames at `fps`: the child added on the first, its alpha stepping down over
// the others; `labels` maps label to first frame (counted from 0).
NodePtr frameClip(const std::string& name, const NodePtr& child, int frames, double fps,
                  const std::vector<std::pair<std::string, int>>& labels = {}) {
    auto c = node(CLIP, name);
    c->set("_fps", number(fps));
    // The frame changes refer to the child by name, read here from the child's first member. The
    // child must therefore come from node(), or a helper built on it, with its name still in first
    // place.
    const std::string childName = child->members.front().second->text;
    auto add = object(ADD);
    add->set("_name", string(childName));
    add->set("_assetData", child);
    // Both lists hold one entry for each frame and must stay equally long. Frame 0 is the entry
    // that adds the child; the clip itself changes on no frame, hence the nulls.
    std::vector<NodePtr> childChanges{vector(MOD, {add})};
    std::vector<NodePtr> selfChanges{null()};
    for (int f = 1; f < frames; ++f) {
        auto fade = object(ALPHA);
        fade->set("_name", string(childName));
        // With 4 frames the alpha goes 1, 0.875, 0.75, 0.625. It stays above one half for any
        // length, so the child is still visible on the last frame.
        fade->set("_alpha", number(1 - 0.5 * double(f) / frames));
        childChanges.push_back(vector(MOD, {fade}));
        selfChanges.push_back(null());
    }
    c->set("_frameChildrenChanges", array(childChanges));
    c->set("_frameSelfChanges", array(selfChanges));
    auto index = object();
    for (const auto& [label, frame] : labels)
        index->set(label, integer(frame));
    c->set("_frameIndexes", index);
    return c;
}

// A texture as the bundle stores it: `bytes` are already packed and compressed, and `file` is the
// name by which image records refer to it.
struct Texture {
    std::string file;
    std::vector<std::uint8_t> bytes;
};

// `contours` and `symbols` may be null, in which case an empty dictionary is written, so both
// members are present in every bundle.
NodePtr meta(const NodePtr& root, const std::vector<NodePtr>& images, const NodePtr& contours,
             const std::vector<Texture>& textures, const NodePtr& symbols = nullptr) {
    auto m = object(META);
    m->set("revision", integer(3));
    m->set("libVersion", integer(1));
    m->set("type", string("atf"));
    m->set("rootAssetData", root);
    auto map = object();
    for (const auto& t : textures)
        map->set(t.file, bytes(t.bytes));
    m->set("mapTxrs", map);
    m->set("imageContourDataDict", contours ? contours : dictionary());
    m->set("imgDataList", vector(IMAGE, images));
    m->set("assetDataDict", symbols ? symbols : dictionary());
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(true));
    return m;
}

// The four leading bytes stand before the AMF3 body and are not part of the encoded value. The
// file name is fixed, so each bundle needs a folder of its own.
void saveBundle(const fs::path& folder, const NodePtr& metaRecord) {
    std::vector<std::uint8_t> file = {0, 0, 0, 1};
    auto body = encode(metaRecord);
    file.insert(file.end(), body.begin(), body.end());
    save(folder / "scene_definition.ba", file);
}

Texture texture(const std::string& name, int w, int h) {
    return {name, zlib(container(drawPlaceholder(name, w, h)))};
}

// The kingdom look of one building level (see the header), drawn `s` times the common size, every
// part moved by (dx, dy) to the building's place on its island: the renderer stands at the island's
// origin, and the smoke takes its place from the markers' own positions.
void structureFullBundle(const fs::path& folder, const std::string& base, const std::string& key,
                         const std::vector<int>& markers, bool focusArea, double dx, double dy, int s) {
    // Body and flag share this one texture, side by side: 80 x 64 at scale 1 and 320 x 256 at
    // scale 4. The flag's record therefore starts at x = body.
    const std::string master = key + "_full";
    const std::string bodyKey = key + "_full_body";
    const std::string flagKey = key + "_full_flag";
    const int body = 64 * s, flag = 16 * s;
    auto root = node(NODE, key);
    // A reference into the root, so the parts appended below land in the node itself.
    auto& kids = children(root);
    kids = {imageNode("body", bodyKey, dx, dy),
            frameClip("smoke", imageNode("puff", flagKey, 0, 0), 4, 12, {{"idle", 0}, {"click", 2}}),
            frameClip("flag", imageNode("cloth", flagKey, 0, 0), 4, 12, {{"idle", 0}, {"click", 2}})};
    // The clips are moved by their own matrix, not their child's, and are reached by index, so the
    // order of the list above matters. For a building at (448, 864) with scale 4 the smoke stands
    // at (480, 832) and the flag at (728, 864).
    setMember(kids[1], "_transformMatrix", matrix(dx + 8.0 * s, dy - 8.0 * s));
    setMember(kids[2], "_transformMatrix", matrix(dx + 70.0 * s, dy));
    for (int n : markers)
        kids.push_back(emptyNode("ink_" + std::to_string(n), dx + inkMarkerX(n) * s, dy + inkMarkerY(n) * s));
    // The theatre's ink splash of the new-user flow, played from its label "action".
    if (base == "davave_theater")
        kids.push_back(frameClip("ci_ulo_theater", imageNode("splash", flagKey, dx + 24.0 * s, dy + 8.0 * s), 6,
                                 24, {{"action", 0}}));
    // The focus area reuses the body picture, stretched 6.25 times across and 3.125 times down. As
    // the body is already 64 * s wide, the factors carry no `s`: at scale 4 the area is 1600 x
    // 800.
    if (focusArea)
        kids.push_back(
            imageNode("upgrade_location", bodyKey, dx - 100.0 * s, dy - 60.0 * s, 400.0 / 64, 200.0 / 64));
    // The same 8 x 8 cells as the common size, each cell `s` times larger.
    auto shape = object(SHAPE);
    // The profile has its own start point and does not follow the body's matrix, so it must be
    // moved by the same (dx, dy) or it would no longer lie over the body.
    shape->set("_contourStartX", number(dx));
    shape->set("_contourStartY", number(dy));
    shape->set("_contourData", ellipseGrid(8, 8, 8 * s));
    auto collisions = dictionary();
    // Named after the base without the level, so all levels of a building share one profile name.
    collisions->set("collision_" + base, shape);
    root->set("_collisionData", collisions);
    root->set("isDescandentAnimating", boolean(true));
    auto contours = dictionary();
    // Contours are looked up by image key, one grid per image, and count from the image's own
    // corner, so they take no (dx, dy). The flag's 2 x 2 cells of 8 give its 16 x 16.
    contours->set(bodyKey, ellipseGrid(8, 8, 8 * s));
    contours->set(flagKey, ellipseGrid(2, 2, 8 * s));
    saveBundle(folder, meta(root,
                            {imageRecord(bodyKey, master, body, body),
                             imageRecord(flagKey, master, flag, flag, body, 0)},
                            contours, {texture(master, body + flag, body)}));
}

// One picture of `w` x `h` at (x, y) under the root `name`.
void pictureBundle(const fs::path& folder, const std::string& name, const std::string& part, int w, int h,
                   double x = 0, double y = 0) {
    // One name serves as image key and as texture file, since the picture fills its whole texture.
    const std::string master = name + "_art";
    auto root = node(NODE, name);
    children(root) = {imageNode(part, master, x, y)};
    auto contours = dictionary();
    // Rows come first, then columns. The divisions drop remainders, so width and height should be
    // multiples of 8 for the grid to span the picture: 32 x 32 gives 4 x 4 cells.
    contours->set(master, ellipseGrid(h / 8, w / 8, 8));
    saveBundle(folder, meta(root, {imageRecord(master, master, w, h)}, contours, {texture(master, w, h)}));
}

// The ink smoke: the root's first child is the clip "smoke", 6 frames. A soft dark puff rather than
// a placeholder: a locked building holds many, overlapping into one cloud.
void inkDisperseBundle(const fs::path& folder) {
    const std::string master = "ink_disperse_art";
    constexpr int SIZE = 32;
    Image puff(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Measured from the pixel's centre, which keeps the puff symmetric although an even
            // size has no middle pixel.
            const double dx = x + 0.5 - SIZE / 2.0, dy = y + 0.5 - SIZE / 2.0;
            const double d = std::sqrt(dx * dx + dy * dy) / (SIZE / 2.0);
            // `d` is 0 at the centre and 1 at the rim. The alpha in the low byte falls with its
            // square, from just under 200 in the middle to 150 at d = 0.5 and to 0 at the rim, so
            // the puff has no hard edge. Pixels further out are not set.
            if (d < 1)
                puff.set(x, y, 0x1A143000u | static_cast<std::uint32_t>(200 * (1 - d * d)));
        }
    auto root = node(NODE, "ink_disperse");
    children(root) = {frameClip("smoke", imageNode("ink", master, -SIZE / 2.0, -SIZE / 2.0), 6, 24)};
    root->set("isDescandentAnimating", boolean(true));
    saveBundle(folder, meta(root, {imageRecord(master, master, SIZE, SIZE)}, nullptr,
                            {{master, zlib(container(puff))}}));
}

// The island-name banner: the symbol "banner", a 180 x 32 plate centred on its origin, wider than
// the label's 170 x 26 text field. A plain dark plate with a frame: the label's white text must
// show over all of it, so it has no placeholder disc.
void islandNameBundle(const fs::path& folder) {
    const std::string master = "island_name_banner";
    constexpr int W = 180, H = 32;
    // The outer two pixels on each side take the frame colour, the rest the plate colour; both are
    // fully opaque.
    Image plate(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            plate.set(x, y, x < 2 || y < 2 || x >= W - 2 || y >= H - 2 ? 0x101810FFu : 0x2E4E36FFu);
    auto banner = node(NODE, "banner");
    children(banner) = {imageNode("plate", master, -W / 2.0, -H / 2.0)};
    // The banner is filed as a symbol under its own name, and the bundle's root stays an empty
    // node: whoever needs the banner asks for it by that name.
    auto symbols = dictionary();
    symbols->set("banner", banner);
    saveBundle(folder, meta(node(NODE, "island_names"), {imageRecord(master, master, W, H)}, nullptr,
                            {{master, zlib(container(plate))}}, symbols));
}

// The coming-soon banner: a 128 x 64 board and, one level down in "sign", the text box
// "comingSoonText" (100 x 20 at (14, 22) of the sign, the sign at (0, 0)).
void comingSoonBundle(const fs::path& folder) {
    const std::string master = "coming_soon_art";
    const std::string board = "coming_soon_board", box = "coming_soon_box";
    auto sign = node(NODE, "sign");
    // The box picture is 16 x 16, so factors of 6.25 and 1.25 give the 100 x 20 text place.
    children(sign) = {imageNode("comingSoonText", box, 14, 22, 100.0 / 16, 20.0 / 16)};
    auto root = node(NODE, "coming_soon");
    children(root) = {imageNode("board", board, 0, 0), sign};
    saveBundle(folder,
               meta(root, {imageRecord(board, master, 128, 64), imageRecord(box, master, 16, 16, 128, 0)},
                    nullptr, {texture(master, 144, 64)}));
}

// The energy-reduction banner: the symbol "Energy_reduction_banner", a clip of 6 frames whose child
// "energy_reduction_banner" holds the boxes "energy_reduction_amount" (64 x 48 at (8, 8)) and
// "scene_name" (160 x 24 at (8, 64)) over a 176 x 96 plate.
void energyReductionBundle(const fs::path& folder) {
    const std::string master = "energy_reduction_art";
    const std::string plate = "energy_plate", box = "energy_box";
    // This name differs from the symbol's only in its first letter's case. The clip's frame
    // changes use this lower-case one, the symbol dictionary the other, so the two must not be
    // swapped.
    auto inner = node(NODE, "energy_reduction_banner");
    children(inner) = {imageNode("plate", plate, 0, 0),
                       imageNode("energy_reduction_amount", box, 8, 8, 64.0 / 16, 48.0 / 16),
                       imageNode("scene_name", box, 8, 64, 160.0 / 16, 24.0 / 16)};
    auto banner = frameClip("Energy_reduction_banner", inner, 6, 24);
    auto symbols = dictionary();
    symbols->set("Energy_reduction_banner", banner);
    saveBundle(folder, meta(node(NODE, "energy_reduction"),
                            {imageRecord(plate, master, 176, 96), imageRecord(box, master, 16, 16, 176, 0)},
                            nullptr, {texture(master, 192, 96)}, symbols));
}

// The ink moment of the new-user flow: the symbol "Ink_davavesisland", a clip of 12 frames over a
// 128 x 96 cloud.
void inkMomentBundle(const fs::path& folder) {
    const std::string master = "ink_moment_art";
    // The offset puts the clip's origin at the middle of the cloud's lower edge, so the cloud
    // rises above the point where the clip is placed.
    auto clip = frameClip("Ink_davavesisland", imageNode("cloud", master, -64, -96), 12, 24);
    auto symbols = dictionary();
    symbols->set("Ink_davavesisland", clip);
    saveBundle(folder, meta(node(NODE, "ink_moment"), {imageRecord(master, master, 128, 96)}, nullptr,
                            {texture(master, 128, 96)}, symbols));
}

// A test island: a 64 x 48 ground, "island_name" 48 x 16 at (8, 8), and "center_point" when asked.
void namedIslandBundle(const fs::path& folder, const std::string& key, bool centerPoint) {
    // Ground and plate share an 80 x 48 texture, the 16 x 16 plate to the right of the 64-wide
    // ground. Only the ground gets a contour: 6 rows by 8 columns of 8.
    const std::string master = key + "_art";
    const std::string ground = key + "_ground", plate = key + "_plate";
    auto root = node(NODE, key);
    children(root) = {imageNode("ground", ground, 0, 0), imageNode("island_name", plate, 8, 8, 3, 1)};
    if (centerPoint)
        children(root).push_back(emptyNode("center_point", 32, 24));
    auto contours = dictionary();
    contours->set(ground, ellipseGrid(6, 8, 8));
    saveBundle(folder,
               meta(root, {imageRecord(ground, master, 64, 48), imageRecord(plate, master, 16, 16, 64, 0)},
                    contours, {texture(master, 80, 48)}));
}

} // namespace

// Markers count from 1, so `n` must be at least 1. Marker 5 ends the first row at x = 56 and
// marker 6 starts the next at x = 8.
double inkMarkerX(int n) {
    return 8 + 12.0 * ((n - 1) % 5);
}
// The integer division picks the row: markers 1 to 5 give 8, marker 6 gives 20 and marker 20 gives
// 44.
double inkMarkerY(int n) {
    return 8 + 12.0 * ((n - 1) / 5);
}

// Slots count from 0. Slot 4 is the second in its row, so x is 112 at scale 1 and 448 at scale 4.
double kingdomSlotX(std::size_t slot, int scale) {
    return static_cast<double>(slot % 3) * 112 * scale;
}
double kingdomSlotY(std::size_t slot, int scale) {
    // The margin applies only to enlarged art, and is enlarged with it: slot 4 has y = 88 at scale
    // 1, but 512 + 352 = 864 at scale 4.
    const double top = scale == 1 ? 0 : HUB_TOP_MARGIN * scale;
    return top + static_cast<double>(slot / 3) * 88 * scale;
}

void writeStructureIslandArt(const fs::path& out, const std::vector<std::string>& islands,
                             const std::map<std::string, std::vector<std::string>>& buildings,
                             const std::map<std::string, std::vector<std::string>>& characters) {
    const fs::path assets = out / "catalog/assets";
    // Counts buildings over all islands and is not reset between them, so adding or moving a
    // building shifts the marker pattern of those after it.
    std::size_t b = 0;
    for (std::size_t ki = 0; ki < islands.size(); ++ki) {
        const bool hub = ki == 0;
        const int s = kingdomArtScale(ki);
        const auto& k = islands[ki];
        save(assets / "island_thumbs" / k / "thumb.jxr", encodePng(drawPlaceholder(k + "_thumb", 128, 96)));
        auto it = buildings.find(k);
        // Characters take the slots after the buildings: on an island with seven buildings the
        // first one gets slot 7, the second place of the third row.
        const std::size_t placed = it != buildings.end() ? it->second.size() : 0;
        if (auto c = characters.find(k); c != characters.end())
            for (std::size_t i = 0; i < c->second.size(); ++i) {
                const auto& base = c->second[i];
                for (int level = 0; level <= 1; ++level) {
                    const std::string key = base + "_" + std::to_string(level);
                    structureFullBundle(assets / "structures" / base / key / "web/1x", base, key, {},
                                        level >= 1, kingdomSlotX(placed + i, s), kingdomSlotY(placed + i, s),
                                        s);
                }
            }
        // Checked only after the characters are written, so an island that has characters but no
        // buildings still gets them.
        if (it == buildings.end())
            continue;
        for (std::size_t slot = 0; slot < it->second.size(); ++slot) {
            const auto& base = it->second[slot];
            const double dx = kingdomSlotX(slot, s), dy = kingdomSlotY(slot, s);
            // The full marker set for level 0, chosen by b % 3; with remainder 2 it stays empty.
            // It is chosen once per building, and each level then takes all of it, a part or none.
            std::vector<int> markers;
            if (b % 3 == 0)
                markers = INK_MARKERS_124;
            else if (b % 3 == 1)
                for (int n = 1; n <= 20; ++n)
                    markers.push_back(n);
            for (int level = 0; level <= 4; ++level) {
                const std::string key = base + "_" + std::to_string(level);
                const fs::path folder = assets / "structures" / base;
                std::vector<int> levelMarkers;
                if (level == 0)
                    levelMarkers = markers;
                else if (level == 1 && b % 3 == 0)
                    levelMarkers = {1, 2};
                // Every level gets the same place and scale, so a building does not move on its
                // island when its level changes.
                structureFullBundle(folder / key / "web/1x", base, key, levelMarkers, level >= 1, dx, dy, s);
                if (level >= 1)
                    pictureBundle(folder / (key + "_lights") / "web/1x", key + "_lights", "glow", 32 * s,
                                  32 * s, dx + 16.0 * s, dy + 16.0 * s);
                if (hub) {
                    pictureBundle(folder / (key + "_1") / "web/1x", key + "_1", "body", 64 * s, 64 * s, dx,
                                  dy);
                    // The small world look has a fixed size and its own slot positions, without
                    // `s`, because only the kingdom look is enlarged.
                    pictureBundle(folder / (key + "_1") / "web/thumb_1x", key + "_1_thumb", "body", 32, 32,
                                  worldSlotX(slot), worldSlotY(slot));
                }
            }
            // Advanced after all levels of a building, so they share one index.
            ++b;
        }
    }
    inkDisperseBundle(assets / "world/effects/InkDisperse/web/1x");
    islandNameBundle(assets / "symbols/IslandNames/web/1x");
    comingSoonBundle(assets / "symbols/ComingSoon_v2/web/1x");
    energyReductionBundle(assets / "symbols/Energy_reduction_animation/web/1x");
    inkMomentBundle(assets / "symbols/inkMoment/web/1x");
    // These islands are written whatever `islands` holds. Both of a test island's folders get the
    // same bundle.
    for (const char* key : {NAMED_TEST_ISLAND, CENTERED_TEST_ISLAND}) {
        // Compared as std::string, because comparing the two char pointers would test addresses
        // rather than text.
        const bool centered = std::string(key) == CENTERED_TEST_ISLAND;
        namedIslandBundle(assets / "islands" / key / "web/1x", key, centered);
        namedIslandBundle(assets / "islands" / key / "web/thumb_1x", key, centered);
    }
}

void addStructureIslandTexts(std::map<std::string, std::map<std::string, std::string>>& en,
                             const std::vector<std::string>& islands) {
    // Adds to the tables that are already in `en`, or creates them, and leaves their other texts
    // alone. The reference stays valid when "inventory" is inserted below, as std::map does not
    // move its elements.
    auto& generic = en["generic"];
    generic["COMING_SOON_BANNER"] = "Coming soon";
    generic["off_text"] = "OFF";
    generic["ENERGY_REDUCTION_ANIMATION_FORMAT"] = "%itemName% %scenes_text%";
    generic["scenes_text"] = "scenes";
    auto& names = en["inventory"];
    for (const auto& k : islands) {
        std::string name = k;
        // Only a first letter from a to z is raised, so "hollowdeep" becomes "Hollowdeep Island".
        // The check for an empty name comes first and guards the access to name[0].
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
            name[0] = char(name[0] - 'a' + 'A');
        names[k] = name + " Island";
    }
    // Set after the loop, so these names win even if a test island's key is also in `islands`.
    names[NAMED_TEST_ISLAND] = "Named Island";
    names[CENTERED_TEST_ISLAND] = "Centred Island";
}

} // namespace contentgen
