#include "BundleWriter.h"

#include <fstream>
#include <stdexcept>

#include <zlib.h>

#include "Amf3Writer.h"
#include "BundleNodes.h"
#include "MapArt.h"
#include "PngWriter.h"
#include "StructureIslandArt.h"

namespace fs = std::filesystem;

namespace contentgen {

double slotX(std::size_t slot) {
    return static_cast<double>(slot % 3) * 36;
}
double slotY(std::size_t slot) {
    return static_cast<double>(slot / 3) * 28;
}
double worldSlotX(std::size_t slot) {
    return 8 + kingdomSlotX(slot) / 2;
}
double worldSlotY(std::size_t slot) {
    return 12 + kingdomSlotY(slot) / 2;
}

namespace {

using namespace amf3;
using namespace bundle;

NodePtr imageRecord(const std::string& key, const std::string& file, int w, int h) {
    auto i = object(IMAGE);
    i->set("fileName", string(file));
    i->set("name", string(key));
    i->set("index", integer(0));
    i->set("storedScale", number(1));
    i->set("frameBounds", rect(0, 0, w, h));
    i->set("targetBounds", rect(0, 0, w, h));
    return i;
}

NodePtr imageNode(const std::string& name, const std::string& key, double x, double y) {
    auto n = node(NODE, name);
    n->set("_imageKey", string(key));
    n->set("_transformMatrix", matrix(x, y));
    return n;
}

// A two-frame clip whose "idle" label starts at frame 1.
NodePtr clip(const std::string& name, const NodePtr& child) {
    auto c = node(CLIP, name);
    c->set("_fps", number(12));
    auto add = object(ADD);
    add->set("_name", string(child->members.front().second->text));
    add->set("_assetData", child);
    auto fade = object(ALPHA);
    fade->set("_name", string(child->members.front().second->text));
    fade->set("_alpha", number(0.5));
    c->set("_frameChildrenChanges", array({vector(MOD, {add}), vector(MOD, {add, fade})}));
    c->set("_frameSelfChanges", array({null(), null()}));
    auto labels = object();
    labels->set("idle", integer(1));
    c->set("_frameIndexes", labels);
    return c;
}

NodePtr textBox(const std::string& name, const std::string& text) {
    auto t = node(TEXT, name);
    auto format = object("flash.text.TextFormat");
    format->set("font", string("Sans"));
    format->set("size", integer(14));
    format->set("color", integer(0xFFFFFF));
    format->set("bold", boolean(true));
    format->set("align", string("center"));
    t->set("defaultTextFormat", format);
    t->set("text", string(text));
    t->set("width", number(60));
    t->set("height", number(20));
    t->set("_transformMatrix", matrix(2, 40));
    auto glow = object("flash.filters.GlowFilter");
    glow->set("blurX", number(2));
    glow->set("blurY", number(2));
    glow->set("color", integer(0));
    t->set("nativeFilters", array({glow}));
    return t;
}

struct Texture {
    std::string file;
    std::vector<std::uint8_t> bytes;
};

NodePtr meta(int revision, const std::string& type, const NodePtr& root, const std::vector<NodePtr>& images,
             const NodePtr& contours, const std::vector<Texture>& inFile) {
    auto m = object(META);
    m->set("revision", integer(revision));
    m->set("libVersion", integer(1));
    m->set("type", string(type));
    m->set("rootAssetData", root);
    auto map = object();
    for (const auto& t : inFile)
        map->set(t.file, bytes(t.bytes));
    m->set("mapTxrs", revision == 1 ? null() : map);
    m->set("imageContourDataDict", contours);
    m->set("imgDataList", vector(IMAGE, images));
    m->set("assetDataDict", dictionary());
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(type == "atf"));
    return m;
}

void saveBundle(const fs::path& folder, const NodePtr& root, bool versionWord) {
    std::vector<std::uint8_t> file;
    if (versionWord)
        file = {0, 0, 0, 1};
    auto body = encode(root);
    file.insert(file.end(), body.begin(), body.end());
    save(folder / "scene_definition.ba", file);
}

// A building: its picture, a tap area `collision_<key>`, a smoke clip and a name plate, the whole
// tree moved to the building's place on its island.
void structureBundle(const fs::path& folder, const std::string& key, std::size_t slot = 0) {
    const std::string master = key + "_atlas";
    const std::string imageKey = key + "_body";
    Image art = drawPlaceholder(imageKey, 64, 64);
    auto body = imageNode("body", imageKey, 0, 0);
    auto smoke = clip("smoke", imageNode("puff", imageKey, 8, -8));
    auto root = node(NODE, key);
    root->set("_transformMatrix", matrix(slotX(slot), slotY(slot)));
    children(root) = {body, smoke, textBox("plate", key)};
    auto shape = object(SHAPE);
    shape->set("_contourStartX", number(0));
    shape->set("_contourStartY", number(0));
    shape->set("_contourData", ellipseGrid(8, 8, 8));
    auto collisions = dictionary();
    collisions->set("collision_" + key, shape);
    root->set("_collisionData", collisions);
    root->set("isDescandentAnimating", boolean(true));
    auto contours = dictionary();
    contours->set(imageKey, ellipseGrid(8, 8, 8));
    saveBundle(folder,
               meta(3, "atf", root, {imageRecord(imageKey, master, 64, 64)}, contours,
                    {{master, zlib(container(art))}}),
               true);
}

// A grid of `rows` × `columns` cells of `size` pixels, every cell solid.
NodePtr solidGrid(int rows, int columns, int size) {
    auto g = object(GRID);
    g->set("rows", integer(rows));
    g->set("columns", integer(columns));
    g->set("pixelGridSize", integer(size));
    auto cells = array();
    for (int i = 0; i < rows * columns; ++i)
        cells->elements.push_back(boolean(true));
    g->set("imageContourDataArray", cells);
    return g;
}

// An island: its ground picture (KINGDOM_ISLAND_WIDTH x KINGDOM_ISLAND_HEIGHT, 320 x 256; the
// hub's larger at its art scale `s`, see kingdomIslandHeight) with the three surfaces the world
// engine reads, side by side over its whole height: grass over the first 96 x s, ground (dirt) over
// the next 128 x s, water over the rest, in cells of 8 x s; and the name place "island_name", an
// empty node at the bottom middle (nothing to draw, and no "center_point": the kingdom view shows
// no name).
void islandBundle(const fs::path& folder, const std::string& kingdom, int s) {
    const std::string master = kingdom + "_ground";
    const int W = KINGDOM_ISLAND_WIDTH * s, H = kingdomIslandHeight(s);
    Image art = drawPlaceholder(master, W, H);
    auto root = node(NODE, kingdom);
    auto namePlace = node(NODE, "island_name");
    namePlace->set("_transformMatrix", matrix(W / 2.0, H - 16.0 * s));
    children(root) = {imageNode("ground", master, 0, 0), namePlace};
    auto collisions = dictionary();
    struct Band {
        const char* surface;
        int x, columns;
    };
    for (const Band& b : {Band{"collision_grass", 0, 12}, Band{"collision_ground", 96, 16},
                          Band{"collision_water", 224, 12}}) {
        auto shape = object(SHAPE);
        shape->set("_contourStartX", number(b.x * s));
        shape->set("_contourStartY", number(0));
        shape->set("_contourData", solidGrid(H / (8 * s), b.columns, 8 * s));
        collisions->set(b.surface, shape);
    }
    root->set("_collisionData", collisions);
    // Raw (not zlib-wrapped) in the map: the reader takes it as stored.
    saveBundle(
        folder,
        meta(3, "atf", root, {imageRecord(master, master, W, H)}, dictionary(), {{master, container(art)}}),
        false);
}

// A hidden-object scene: PNG pictures inside the file (type "jxr"), one 256 x 128 atlas. The root's
// children are named by symbol: "backdrop" (160 x 120 at 0, 0), "decoration_rug" and "decoration_lamp"
// (48 x 48, no outline, at (20, 70) and (110, 8)), then one child per object symbol, in turn 48 x 48 and 24 x
// 24 (under 35 units), four to a row 36 apart (so the large ones overlap their right neighbour), from (10,
// 10), rows 50 apart. Each object picture has its outline as a contour grid of 8-pixel cells (an ellipse).
// The root is scaled so that the backdrop covers the size every scene record declares at this scale
// (SCENE_WIDTH x SCENE_HEIGHT at content scale 2, half of it in the 1x folder): the camera frames that
// size, and the children keep their own units (the objects' boxes stay under 35).
void sceneBundle(const fs::path& folder, const std::string& scene, const std::vector<std::string>& symbols) {
    const std::string master = scene + "_art";
    auto region = [&](const std::string& key, double x, double y, int w, int h) {
        auto i = imageRecord(key, master, w, h);
        for (auto& [name, v] : i->members)
            if (name == "targetBounds")
                v = rect(x, y, w, h);
        return i;
    };
    const std::string backdrop = scene + "_backdrop", deco = scene + "_deco";
    const std::string large = scene + "_object_large", small = scene + "_object_small";
    auto root = node(NODE, scene);
    root->set("_transformMatrix", matrix(0, 0, SCENE_WIDTH / 2.0 / SCENE_BACKDROP_WIDTH,
                                         SCENE_HEIGHT / 2.0 / SCENE_BACKDROP_HEIGHT));
    children(root) = {imageNode("backdrop", backdrop, 0, 0), imageNode("decoration_rug", deco, 20, 70),
                      imageNode("decoration_lamp", deco, 110, 8)};
    for (std::size_t i = 0; i < symbols.size(); ++i)
        children(root).push_back(imageNode(symbols[i], i % 2 == 0 ? large : small, 10 + double(i % 4) * 36,
                                           10 + double(i / 4) * 50));
    auto contours = dictionary();
    contours->set(large, ellipseGrid(6, 6, 8));
    contours->set(small, ellipseGrid(3, 3, 8));
    saveBundle(
        folder,
        meta(3, "jxr", root,
             {region(backdrop, 0, 0, SCENE_BACKDROP_WIDTH, SCENE_BACKDROP_HEIGHT),
              region(deco, 160, 0, 48, 48), region(large, 208, 0, 48, 48), region(small, 208, 48, 24, 24)},
             contours, {{master, zlib(encodePng(drawPlaceholder(master, 256, 128)))}}),
        true);
}

// The GPU symbol folder: named symbols (`assetDataDict`), one shared master texture.
void symbolBundle(const fs::path& folder) {
    const std::string master = "ui_atlas";
    std::vector<NodePtr> images;
    auto symbols = dictionary();
    for (const char* name : {"button_green", "frame_popup", "icon_coin"}) {
        images.push_back(imageRecord(name, master, 32, 32));
        auto symbol = node(NODE, name);
        auto art = imageNode("art", name, 0, 0);
        if (std::string(name) == "frame_popup")
            art->set("scale9Grid", rect(8, 8, 16, 16));
        children(symbol) = {art};
        symbols->set(name, symbol);
    }
    auto m = meta(3, "atf", node(NODE, "symbols"), images, dictionary(),
                  {{master, zlib(container(drawPlaceholder(master, 32, 32)))}});
    for (auto& [name, v] : m->members)
        if (name == "assetDataDict")
            v = symbols;
    saveBundle(folder, m, true);
}

// The cloud transition: the symbol "clouds", a clip of eight frames whose labels each hold two
// frames ("zoomin_in", "zoomin_out", "zoomout_in", "zoomout_out").
void cloudTransitionBundle(const fs::path& folder) {
    const std::string master = "cloud_transition_atlas";
    auto puff = imageNode("cloud", "cloud", 0, 0);
    auto c = node(CLIP, "clouds");
    c->set("_fps", number(12));
    auto add = object(ADD);
    add->set("_name", string("cloud"));
    add->set("_assetData", puff);
    std::vector<NodePtr> frames;
    std::vector<NodePtr> selfChanges;
    for (int i = 0; i < 8; ++i) {
        frames.push_back(i == 0 ? vector(MOD, {add}) : vector(MOD, {}));
        selfChanges.push_back(null());
    }
    c->set("_frameChildrenChanges", array(frames));
    c->set("_frameSelfChanges", array(selfChanges));
    auto labels = object();
    labels->set("zoomin_in", integer(0));
    labels->set("zoomin_out", integer(2));
    labels->set("zoomout_in", integer(4));
    labels->set("zoomout_out", integer(6));
    c->set("_frameIndexes", labels);
    auto symbols = dictionary();
    symbols->set("clouds", c);
    auto m = meta(3, "atf", node(NODE, "clouds_root"), {imageRecord("cloud", master, 64, 64)}, dictionary(),
                  {{master, zlib(container(drawPlaceholder(master, 64, 64)))}});
    for (auto& [name, v] : m->members)
        if (name == "assetDataDict")
            v = symbols;
    saveBundle(folder, m, true);
}

// Revision 1: the master texture is a file beside the bundle.
void besideBundle(const fs::path& folder, const std::string& name) {
    auto root = node(NODE, name);
    children(root) = {imageNode("spark", name, 0, 0)};
    saveBundle(folder, meta(1, "atf", root, {imageRecord(name, name, 32, 32)}, dictionary(), {}), true);
    save(folder / (name + ".atf"), container(drawPlaceholder(name, 32, 32)));
}

// A grid from explicit cells, row by row.
NodePtr cells(int rows, int columns, int size, const std::vector<int>& solid) {
    auto g = object(GRID);
    g->set("rows", integer(rows));
    g->set("columns", integer(columns));
    g->set("pixelGridSize", integer(size));
    auto a = array();
    for (int c : solid)
        a->elements.push_back(boolean(c != 0));
    g->set("imageContourDataArray", a);
    return g;
}

NodePtr profile(double x, double y, const NodePtr& grid) {
    auto shape = object(SHAPE);
    shape->set("_contourStartX", number(x));
    shape->set("_contourStartY", number(y));
    shape->set("_contourData", grid);
    return shape;
}

NodePtr change(const std::string& alias, const std::string& name) {
    auto c = object(alias);
    c->set("_name", string(name));
    return c;
}

// The GPU tree the client's end-to-end test builds, with every kind of node and known numbers:
// - atlas 64 x 32: "tree_body" is its left half, "tree_frame" its right half; the body's hit grid
//   (4 x 4 cells of 8) is solid in its left two columns only;
// - root "gpu_tree": its own image "tree_body", then the children "frame" (nine-slice, grid 8, 8,
//   16, 16, matrix a 2 d 1.5 at 40, 0: 64 x 48), "hero" (clip), "label" (text box 200 x 50 with a 2,
//   d 0.5 at 0, 60) and "marker" (an empty node at 5, 7);
// - profiles "collision_body" at (10, 20), 2 rows x 3 columns of 10 (solid but for row 1, column
//   1), and "collision_flag" at (50, 5), one cell of 10;
// - "hero": 6 frames at 10 per second, labels "intro" at 0 and "idle" at 3; frame 0 adds "pose_a",
//   1 fades it to 0.5, 2 adds "pose_b", 3 (a key frame) adds "pose_b" alone, 4 adds "pose_a" at
//   index 0, 5 removes "pose_b".
void gpuTreeBundle(const fs::path& folder) {
    const std::string master = "gpu_tree_atlas";
    Image art = drawPlaceholder(master, 64, 32);
    auto region = [&](const std::string& key, double x) {
        auto i = imageRecord(key, master, 32, 32);
        for (auto& [name, v] : i->members)
            if (name == "targetBounds")
                v = rect(x, 0, 32, 32);
        return i;
    };
    auto root = node(NODE, "gpu_tree");
    root->set("_imageKey", string("tree_body"));

    auto frame = node(NODE, "frame");
    frame->set("_imageKey", string("tree_frame"));
    frame->set("scale9Grid", rect(8, 8, 16, 16));
    frame->set("_transformMatrix", matrix(40, 0, 2, 1.5));

    auto poseA = imageNode("pose_a", "tree_body", 0, 0);
    auto poseB = imageNode("pose_b", "tree_body", 4, 4);
    auto poseAAtBottom = imageNode("pose_a", "tree_body", 0, 0);
    poseAAtBottom->set("_index", integer(0));
    auto add = [](const NodePtr& child) {
        auto a = object(ADD);
        a->set("_name", string(child->members.front().second->text));
        a->set("_assetData", child);
        return a;
    };
    auto fade = change(ALPHA, "pose_a");
    fade->set("_alpha", number(0.5));
    auto hero = node(CLIP, "hero");
    hero->set("_fps", number(10));
    hero->set("_frameChildrenChanges",
              array({vector(MOD, {add(poseA)}), vector(MOD, {fade}), vector(MOD, {add(poseB)}),
                     vector(MOD, {add(poseB)}), vector(MOD, {add(poseAAtBottom)}),
                     vector(MOD, {change(REMOVE, "pose_b")})}));
    hero->set("_frameSelfChanges", array({null(), null(), null(), null(), null(), null()}));
    auto labels = object();
    labels->set("intro", integer(0));
    labels->set("idle", integer(3));
    hero->set("_frameIndexes", labels);

    auto label = textBox("label", "Tree");
    label->set("width", number(200));
    label->set("height", number(50));
    for (auto& [name, v] : label->members)
        if (name == "_transformMatrix")
            v = matrix(0, 60, 2, 0.5);

    auto marker = node(NODE, "marker");
    marker->set("_transformMatrix", matrix(5, 7));

    children(root) = {frame, hero, label, marker};
    auto collisions = dictionary();
    collisions->set("collision_body", profile(10, 20, cells(2, 3, 10, {1, 1, 1, 1, 0, 1})));
    collisions->set("collision_flag", profile(50, 5, cells(1, 1, 10, {1})));
    root->set("_collisionData", collisions);
    root->set("isDescandentAnimating", boolean(true));

    auto contours = dictionary();
    contours->set("tree_body", cells(4, 4, 8, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}));
    saveBundle(folder,
               meta(3, "atf", root, {region("tree_body", 0), region("tree_frame", 32)}, contours,
                    {{master, zlib(container(art))}}),
               true);
}

// The world-map picture of an island ("thumb" folder): a WORLD_ISLAND_WIDTH x WORLD_ISLAND_HEIGHT
// (160 x 176) ground whose hit grid (22 x 20 cells of 8) is solid inside an ellipse, the name plate
// "island_name" (96 x 16 at (32, 144), centred at (80, 152)) and "center_point" (both taken away
// by the island renderer, so only the localised label shows). Islands of even index carry a
// profile "collision_ground" at (-30, 80), 2 rows x 5 columns of 8, solid but for row 0, column 4
// (so it reaches 30 points left of the picture and has a hollow cell over the ground); islands of
// odd index a two-frame clip "waves" (a 32 x 16 crest at (124, 2), the top right corner).
void islandThumbBundle(const fs::path& folder, const std::string& kingdom, std::size_t index) {
    constexpr int W = WORLD_ISLAND_WIDTH, H = WORLD_ISLAND_HEIGHT;
    const std::string master = kingdom + "_thumb", plate = kingdom + "_name_plate",
                      crest = kingdom + "_crest";
    auto root = node(NODE, kingdom);
    auto ground = imageNode("ground", master, 0, 0);
    auto name = imageNode("island_name", plate, 32, 144);
    auto centre = node(NODE, "center_point");
    centre->set("_transformMatrix", matrix(W / 2.0, H / 2.0));
    if (index % 2 == 0) {
        children(root) = {ground, name, centre};
        auto collisions = dictionary();
        collisions->set("collision_ground", profile(-30, 80, cells(2, 5, 8, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1})));
        root->set("_collisionData", collisions);
    } else {
        children(root) = {ground, clip("waves", imageNode("crest", crest, 124, 2)), name, centre};
        root->set("isDescandentAnimating", boolean(true));
    }
    // One atlas: the ground over the plate and the crest.
    auto region = [&](const std::string& key, double x, int w) {
        auto r = imageRecord(key, master, w, 16);
        for (auto& [field, v] : r->members)
            if (field == "targetBounds")
                v = rect(x, H, w, 16);
        return r;
    };
    Image art = drawPlaceholder(master, W, H + 16);
    auto contours = dictionary();
    contours->set(master, ellipseGrid(H / 8, W / 8, 8));
    saveBundle(folder,
               meta(3, "atf", root,
                    {imageRecord(master, master, W, H), region(plate, 0, 96), region(crest, 96, 32)},
                    contours, {{master, zlib(container(art))}}),
               true);
}

// The world-map picture of one building level: 32 x 32, solid inside an ellipse; buildings of even
// index with a profile "collision_<base>" over the picture (4 x 4 cells of 8), the others with a
// smoke clip.
void structureThumbBundle(const fs::path& folder, const std::string& base, const std::string& key,
                          std::size_t index, std::size_t slot = 0) {
    const std::string master = key + "_thumb";
    auto root = node(NODE, key);
    root->set("_transformMatrix", matrix(worldSlotX(slot), worldSlotY(slot)));
    auto body = imageNode("body", master, 0, 0);
    if (index % 2 == 0) {
        children(root) = {body};
        auto collisions = dictionary();
        collisions->set("collision_" + base, profile(0, 0, ellipseGrid(4, 4, 8)));
        root->set("_collisionData", collisions);
    } else {
        children(root) = {body, clip("smoke", imageNode("puff", master, 4, -8))};
        root->set("isDescandentAnimating", boolean(true));
    }
    auto contours = dictionary();
    contours->set(master, ellipseGrid(4, 4, 8));
    saveBundle(folder,
               meta(3, "atf", root, {imageRecord(master, master, 32, 32)}, contours,
                    {{master, zlib(container(drawPlaceholder(master, 32, 32)))}}),
               true);
}

// An island's ambient animations in the kingdom view: a clickable two-frame clip "bird" (16 x 16 at
// (272, 8), over the water) with a tap area "collision_bird" over it.
void islandAnimationBundle(const fs::path& folder, const std::string& kingdom) {
    const std::string master = kingdom + "_bird";
    auto bird = clip("bird", imageNode("wing", master, 0, 0));
    bird->set("_transformMatrix", matrix(272, 8));
    auto root = node(NODE, kingdom + "_animations");
    children(root) = {bird};
    auto collisions = dictionary();
    collisions->set("collision_bird", profile(272, 8, ellipseGrid(2, 2, 8)));
    root->set("_collisionData", collisions);
    root->set("isDescandentAnimating", boolean(true));
    saveBundle(folder,
               meta(3, "atf", root, {imageRecord(master, master, 16, 16)}, dictionary(),
                    {{master, zlib(container(drawPlaceholder(master, 16, 16)))}}),
               true);
}

// The world map's clouds: symbols "cloud1" to "cloud7" of one 48 x 24 texture.
void cloudBundle(const fs::path& folder) {
    const std::string master = "clouds_atlas";
    std::vector<NodePtr> images;
    auto symbols = dictionary();
    for (int c = 1; c <= 7; ++c) {
        const std::string name = "cloud" + std::to_string(c);
        images.push_back(imageRecord(name, master, 48, 24));
        auto symbol = node(NODE, name);
        children(symbol) = {imageNode("art", name, 0, 0)};
        symbols->set(name, symbol);
    }
    auto m = meta(3, "atf", node(NODE, "clouds"), images, dictionary(),
                  {{master, zlib(container(cloudPicture(48, 24)))}});
    for (auto& [name, v] : m->members)
        if (name == "assetDataDict")
            v = symbols;
    saveBundle(folder, m, true);
}

// A clip at 24 fps that shows its child at full strength for `holdFrames` frames, then fades it out
// over `fadeFrames`: a banner the player reads, unlike the short fades of the tap effects.
NodePtr bannerClip(const std::string& name, const NodePtr& child, int holdFrames, int fadeFrames) {
    auto c = node(CLIP, name);
    c->set("_fps", number(24));
    const std::string childName = child->members.front().second->text;
    auto add = object(ADD);
    add->set("_name", string(childName));
    add->set("_assetData", child);
    std::vector<NodePtr> childChanges{vector(MOD, {add})};
    std::vector<NodePtr> selfChanges{null()};
    for (int f = 1; f < holdFrames + fadeFrames; ++f) {
        auto alpha = object(ALPHA);
        alpha->set("_name", string(childName));
        alpha->set("_alpha",
                   number(f < holdFrames ? 1.0 : 1 - double(f - holdFrames + 1) / (fadeFrames + 1)));
        childChanges.push_back(vector(MOD, {alpha}));
        selfChanges.push_back(null());
    }
    c->set("_frameChildrenChanges", array(childChanges));
    c->set("_frameSelfChanges", array(selfChanges));
    c->set("_frameIndexes", object());
    return c;
}

// A clip of `frames` frames at 24 fps: the child on the first, fading out over the others.
NodePtr shortClip(const std::string& name, const NodePtr& child, int frames) {
    return bannerClip(name, child, 1, frames - 1);
}

// A ground-tap effect: one picture shown by short clips of the given lengths (frames at 24 fps).
void tapEffectBundle(const fs::path& folder, const std::string& name, const std::vector<int>& clipFrames) {
    const std::string master = name + "_art";
    auto root = node(NODE, name);
    for (std::size_t i = 0; i < clipFrames.size(); ++i)
        children(root).push_back(shortClip(name + "_clip" + std::to_string(i),
                                           imageNode("spray", master, double(i) * 8, 0), clipFrames[i]));
    root->set("isDescandentAnimating", boolean(true));
    saveBundle(folder,
               meta(3, "atf", root, {imageRecord(master, master, 32, 24)}, dictionary(),
                    {{master, zlib(container(drawPlaceholder(master, 32, 24)))}}),
               true);
}

// The end-of-scene banner: the symbol "Animation", a clip of 2.5 s at 24 fps (2 s at full strength,
// then a half-second fade) whose child "textClip" holds the banner's text, 717.7 x 92 at this scale
// (1435.45 x 184 at scale 2), placed off the clip's origin so that centring it has work to do. The
// scene takes the banner away when its clip ends.
void sceneCompleteBundle(const fs::path& folder) {
    const std::string master = "scene_complete_atlas";
    auto text = node(NODE, "textClip");
    auto art = imageNode("banner_text", "banner_text", 0, 0);
    art->set("_transformMatrix", matrix(0, 0, 717.725 / 718, 1));
    children(text) = {art};
    text->set("_transformMatrix", matrix(40, 24));
    auto symbols = dictionary();
    symbols->set("Animation", bannerClip("Animation", text, 48, 12));
    auto m = meta(3, "atf", node(NODE, "scene_complete"), {imageRecord("banner_text", master, 718, 92)},
                  dictionary(), {{master, zlib(container(drawPlaceholder(master, 718, 92)))}});
    for (auto& [name, v] : m->members)
        if (name == "assetDataDict")
            v = symbols;
    saveBundle(folder, m, true);
}

// A folder that never loads: its description names a texture beside it that is not there.
void failingBundle(const fs::path& folder) {
    auto root = node(NODE, "failing");
    children(root) = {imageNode("missing", "failing_missing", 0, 0)};
    saveBundle(
        folder,
        meta(1, "atf", root, {imageRecord("failing_missing", "failing_missing", 32, 32)}, dictionary(), {}),
        true);
}

} // namespace

void writeBundles(const fs::path& out, const std::vector<std::string>& kingdoms,
                  const std::map<std::string, std::vector<std::string>>& buildings,
                  const std::vector<std::string>& scenes,
                  const std::map<std::string, std::vector<std::string>>& sceneSymbols,
                  const std::map<std::string, std::vector<std::string>>& characters) {
    const fs::path assets = out / "catalog/assets";
    std::size_t buildingIndex = 0;
    for (std::size_t ki = 0; ki < kingdoms.size(); ++ki) {
        const auto& k = kingdoms[ki];
        islandBundle(assets / "islands" / k / "web/1x", k, kingdomArtScale(ki));
        islandThumbBundle(assets / "islands" / k / "web/thumb_1x", k, ki);
        islandAnimationBundle(assets / "animations" / k / "web/1x", k);
        auto it = buildings.find(k);
        if (it != buildings.end())
            for (std::size_t slot = 0; slot < it->second.size(); ++slot) {
                const auto& base = it->second[slot];
                structureBundle(assets / "structures" / base / "web/1x", base, slot);
                for (int level = 0; level <= 4; ++level) {
                    const std::string key = base + "_" + std::to_string(level);
                    structureThumbBundle(assets / "structures" / base / key / "web/thumb_1x", base, key,
                                         buildingIndex, slot);
                }
                ++buildingIndex;
            }
        // Counted apart, so the buildings' looks stay as they were.
        const std::size_t placed = it != buildings.end() ? it->second.size() : 0;
        if (auto c = characters.find(k); c != characters.end())
            for (std::size_t i = 0; i < c->second.size(); ++i) {
                const auto& base = c->second[i];
                structureBundle(assets / "structures" / base / "web/1x", base, placed + i);
                for (int level = 0; level <= 1; ++level) {
                    const std::string key = base + "_" + std::to_string(level);
                    structureThumbBundle(assets / "structures" / base / key / "web/thumb_1x", base, key, 0,
                                         placed + i);
                }
            }
    }
    cloudBundle(assets / "world/background/clouds/web/1x");
    failingBundle(assets / "test/failing/web/1x");
    // The ground-tap effects: grass and water one clip each, dust two (the shorter ends it).
    tapEffectBundle(assets / "effects/particles/GrassTouch/web/1x", "grass_touch", {4});
    tapEffectBundle(assets / "effects/particles/DustTouch/web/1x", "dust_touch", {3, 8});
    tapEffectBundle(assets / "effects/particles/WaterTouch/web/1x", "water_touch", {5});
    for (const auto& s : scenes) {
        auto it = sceneSymbols.find(s);
        sceneBundle(assets / "scenes" / s / "jxr/1x", s,
                    it == sceneSymbols.end() ? std::vector<std::string>{} : it->second);
    }
    // A scene whose art never loads (its description names a texture that is not there).
    failingBundle(assets / "scenes/test_failing_scene/jxr/1x");
    symbolBundle(assets / "gpu_symbols/web/1x");
    sceneCompleteBundle(assets / "symbols/Scene_Complete/web/1x");
    besideBundle(assets / "effects/sparkle/web/1x", "sparkle");
    cloudTransitionBundle(assets / "world/transitions/cloud_transition/web/1x");
    gpuTreeBundle(assets / "test/gpu_tree/web/1x");
}

void writeBenchmarkBundles(const fs::path& out, std::uint32_t seed) {
    // The scene benchmark's scene: 300 objects over the backdrop, in rows of four.
    std::vector<std::string> benchObjects;
    for (int i = 0; i < 300; ++i)
        benchObjects.push_back("benchobject" + std::to_string(i));
    sceneBundle(out / "catalog/assets/scenes" / BENCH_SCENE / "jxr/1x", BENCH_SCENE, benchObjects);
    const fs::path root = out / "catalog/assets/benchworld";
    std::uint32_t state = seed * 2246822519u + 374761393u;
    auto unit = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    auto two = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i); };
    for (int l = 0; l < 20; ++l) {
        const std::string name = "layer_" + two(l);
        const std::string master = name + "_atlas";
        std::vector<NodePtr> images;
        auto tree = node(NODE, name);
        for (int i = 0; i < 15; ++i) {
            const std::string key = name + "_" + two(i);
            auto record = imageRecord(key, master, 64, 64);
            for (auto& [field, v] : record->members)
                if (field == "targetBounds")
                    v = rect(double(i % 4) * 64, double(i / 4) * 64, 64, 64);
            images.push_back(record);
            children(tree).push_back(imageNode(key, key, unit() * (1920 - 64), unit() * (1280 - 64)));
        }
        saveBundle(root / name / "web/1x",
                   meta(3, "atf", tree, images, dictionary(),
                        {{master, zlib(container(drawPlaceholder(master, 256, 256)))}}),
                   true);
    }
    for (int c = 0; c < 30; ++c) {
        const std::string name = "clip_" + two(c);
        const std::string master = name + "_art";
        auto tree = node(NODE, name);
        children(tree) = {clip("loop", imageNode("frame", master, 0, 0))};
        tree->set("isDescandentAnimating", boolean(true));
        saveBundle(root / name / "web/1x",
                   meta(3, "atf", tree, {imageRecord(master, master, 64, 64)}, dictionary(),
                        {{master, zlib(container(drawPlaceholder(master, 64, 64)))}}),
                   true);
    }
    auto mover = node(NODE, "mover");
    children(mover) = {imageNode("body", "mover_art", 0, 0)};
    saveBundle(root / "mover/web/1x",
               meta(3, "atf", mover, {imageRecord("mover_art", "mover_art", 32, 32)}, dictionary(),
                    {{"mover_art", zlib(container(drawPlaceholder("mover_art", 32, 32)))}}),
               true);
}

} // namespace contentgen
