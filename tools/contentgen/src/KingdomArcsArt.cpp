/*
 * Builds the kingdom effects' scene bundles from flat colours and placeholder drawings, and writes
 * them with the character pictures and silent sounds that go with them. Each effect is a tree of
 * nodes whose leaves name pictures by key; clipOf wraps a leaf in a timeline, and writeBundle
 * encodes the tree together with the pictures into one file. A key used in the tree must therefore
 * also be among the pictures handed to writeBundle.
 */
#include "KingdomArcsArt.h"

#include <utility>

#include "Amf3Writer.h"
#include "AssetFiles.h"
#include "BundleNodes.h"
#include "PngWriter.h"

namespace fs = std::filesystem;

namespace contentgen {

namespace {

using namespace amf3;
using namespace bundle;

// The key joins three places: the image node, the texture map and the image record. Within one
// bundle each picture needs a key of its own.
struct Picture {
    std::string key;
    Image image;
};

// Holds just the key and the position; the pixels travel separately through writeBundle.
NodePtr imageNode(const std::string& name, const Picture& p, double x, double y) {
    auto n = node(NODE, name);
    n->set("_imageKey", string(p.key));
    n->set("_transformMatrix", matrix(x, y));
    return n;
}

// A clip of `frames` frames whose only child stays from the first frame to the last.
NodePtr clipOf(const std::string& name, const NodePtr& child, int frames) {
    // Both change lists get one entry per frame, so their length sets the clip's length: at 24
    // frames a second, 36 frames last 1.5 seconds.
    auto c = node(CLIP, name);
    c->set("_fps", number(24));
    std::vector<NodePtr> childChanges;
    std::vector<NodePtr> selfChanges;
    for (int f = 0; f < frames; ++f) {
        // The child is added on the first frame alone. The empty lists of later frames mean no
        // change, which is what keeps it on show.
        if (f == 0) {
            auto add = object(ADD);
            // Takes the name from the child's first member, so a node must have its name set
            // before anything else.
            add->set("_name", string(child->members.front().second->text));
            add->set("_assetData", child);
            childChanges.push_back(vector(MOD, {add}));
        } else {
            childChanges.push_back(vector(MOD, {}));
        }
        selfChanges.push_back(null());
    }
    c->set("_frameChildrenChanges", array(childChanges));
    c->set("_frameSelfChanges", array(selfChanges));
    c->set("_frameIndexes", object());
    return c;
}

void writeBundle(const fs::path& folder, const NodePtr& root, const std::vector<Picture>& pictures) {
    auto m = object(META);
    m->set("revision", integer(3));
    m->set("libVersion", integer(1));
    m->set("type", string("atf"));
    m->set("rootAssetData", root);
    auto textures = object();
    std::vector<NodePtr> records;
    for (const auto& p : pictures) {
        // Stored under the same key that the image nodes carry, with the picture packed into its
        // container and then compressed by zlib.
        textures->set(p.key, bytes(zlib(container(p.image))));
        auto i = object(IMAGE);
        i->set("fileName", string(p.key));
        i->set("name", string(p.key));
        i->set("index", integer(0));
        i->set("storedScale", number(1));
        // Both bounds are the full picture at scale 1, so nothing is trimmed or shifted.
        i->set("frameBounds", rect(0, 0, p.image.width, p.image.height));
        i->set("targetBounds", rect(0, 0, p.image.width, p.image.height));
        records.push_back(i);
    }
    m->set("mapTxrs", textures);
    m->set("imageContourDataDict", dictionary());
    m->set("imgDataList", vector(IMAGE, records));
    m->set("assetDataDict", dictionary());
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(true));
    // Four fixed bytes stand before the encoded object.
    std::vector<std::uint8_t> file = {0, 0, 0, 1};
    auto body = encode(m);
    file.insert(file.end(), body.begin(), body.end());
    // The file name is the same for every bundle, so each needs a folder of its own.
    save(folder / "scene_definition.ba", file);
}

// The alpha is the last byte here: 0xF2DDB0FF is opaque, 0x00000000 fully transparent.
Image filled(int w, int h, std::uint32_t rgba) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, rgba);
    return img;
}

// One clip of `frames` frames around a picture centred on the origin, as the first child.
void oneClip(const fs::path& folder, const std::string& name, Picture picture, int frames) {
    auto root = node(NODE, name);
    // Taken as double so that an odd size keeps its half. A picture of 320 x 240 is placed at
    // (-160, -120), which puts its middle on the origin.
    const double w = picture.image.width;
    const double h = picture.image.height;
    children(root) = {clipOf(name + "_clip", imageNode("art", picture, -w / 2, -h / 2), frames)};
    // The picture is moved from only now, after its size and key have been read.
    writeBundle(folder, root, {std::move(picture)});
}

} // namespace

void writeKingdomArcsBundles(const fs::path& effects) {
    {
        // The banner's parchment with the placeholder the effect replaces by its text, and the
        // confetti above it.
        Picture parchment{"kingdom_banner", filled(400, 110, 0xF2DDB0FFu)};
        // Transparent, and centred on the parchment: (400 - 320) / 2 = 40 and (110 - 60) / 2 = 25,
        // the position given to "complete_tf".
        Picture placeholder{"kingdom_banner_text", filled(320, 60, 0x00000000u)};
        Picture confetti{"kingdom_confetti", drawPlaceholder("confetti", 480, 140)};
        auto banner = node(NODE, "banner");
        auto text = imageNode("complete_tf", placeholder, 40, 25);
        children(banner) = {imageNode("parchment", parchment, 0, 0), text};
        auto symbol = node(NODE, "Assets");
        children(symbol) = {banner, clipOf("confetti", imageNode("art", confetti, 0, 0), 24)};
        writeBundle(effects / "KingdomCompleteConfetti/web/1x", symbol, {parchment, placeholder, confetti});
    }
    oneClip(effects / "KingdomUnlockEffect/web/1x", "KingdomUnlockEffect",
            {"kingdom_unlock", drawPlaceholder("unlocked", 320, 240)}, 24);
    oneClip(effects / "KingdomRevisitQovEffect/web/1x", "KingdomRevisitQovEffect",
            {"kingdom_candle", drawPlaceholder("candle", 160, 320)}, 36);
    {
        Picture sky{"childhood_sky", filled(1136, 768, 0x302848FFu)};
        Picture figure{"childhood_figure", drawPlaceholder("long ago", 300, 400)};
        auto animation = node(NODE, "animation");
        // The clips run for different times, the sky 2 seconds and the figure 1. The figure is
        // centred: (1136 - 300) / 2 = 418 and (768 - 400) / 2 = 184.
        children(animation) = {clipOf("sky", imageNode("art", sky, 0, 0), 48),
                               clipOf("figure", imageNode("art", figure, 418, 184), 24)};
        auto root = node(NODE, "KingdomRevisitChildhoodHistoryEffect");
        children(root) = {animation};
        writeBundle(effects / "KingdomRevisitChildhoodHistoryEffect/web/1x", root, {sky, figure});
    }
}

void writeKingdomArcsArt(const fs::path& out, const std::vector<std::string>& characters) {
    writeKingdomArcsBundles(out / "catalog/assets/effects");
    // A character "x" gets "x_0.jxr", drawn with its own name as the placeholder's text and
    // holding PNG bytes.
    for (const auto& c : characters)
        save(out / ("catalog/img/misc_quests/1x/" + c + "_0.jxr"), encodePng(drawPlaceholder(c, 96, 96)));
    // Made once and written under both sound names.
    const auto mp3 = silentMp3();
    for (const char* sound : {"BV_SFX_KingdomComplete.mp3", "BV_SFX_QovCandle.mp3"})
        save(out / "catalog/sounds/SFX" / sound, mp3);
}

} // namespace contentgen
