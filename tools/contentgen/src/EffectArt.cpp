#include "EffectArt.h"

#include <algorithm>
#include <cmath>

#include "Amf3Writer.h"
#include "AssetFiles.h"
#include "BundleNodes.h"
#include "PngWriter.h"

namespace fs = std::filesystem;

namespace contentgen {

namespace {

using namespace amf3;
using namespace bundle;

NodePtr imageRecord(const std::string& key, int w, int h) {
    auto i = object(IMAGE);
    i->set("fileName", string(key));
    i->set("name", string(key));
    i->set("index", integer(0));
    i->set("storedScale", number(1));
    i->set("frameBounds", rect(0, 0, w, h));
    i->set("targetBounds", rect(0, 0, w, h));
    return i;
}

NodePtr imageNode(const std::string& name, const std::string& key, double x, double y, double scaleX,
                  double scaleY) {
    auto n = node(NODE, name);
    n->set("_imageKey", string(key));
    n->set("_transformMatrix", matrix(x, y, scaleX, scaleY));
    return n;
}

// A clip of `frames` frames at 24 fps whose child fades over them; `labels` maps a label to its
// first frame (counted from 0). The player empties a clip at each label's first frame, so every
// section adds the child again there.
NodePtr growingClip(const std::string& name, const NodePtr& child, int frames,
                    const std::vector<std::pair<std::string, int>>& labels) {
    auto c = node(CLIP, name);
    c->set("_fps", number(24));
    const std::string childName = child->members.front().second->text;
    std::vector<NodePtr> childChanges;
    std::vector<NodePtr> selfChanges;
    for (int f = 0; f < frames; ++f) {
        const bool starts =
            f == 0 || std::any_of(labels.begin(), labels.end(), [f](const auto& l) { return l.second == f; });
        if (starts) {
            auto add = object(ADD);
            add->set("_name", string(childName));
            add->set("_assetData", child);
            childChanges.push_back(vector(MOD, {add}));
        } else {
            auto fade = object(ALPHA);
            fade->set("_name", string(childName));
            fade->set("_alpha", number(1 - 0.6 * double(f) / frames));
            childChanges.push_back(vector(MOD, {fade}));
        }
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

// A soft disc of `colour` fading to transparent at its rim: the glows and bursts.
Image glowDisc(int size, std::uint32_t colour) {
    Image img(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            const double a = std::clamp(1 - d, 0.0, 1.0);
            img.set(x, y, (colour & 0xFFFFFF00u) | static_cast<std::uint32_t>(std::lround(255 * a * a)));
        }
    return img;
}

// One effect bundle: the root holds the clip as its first child, the picture drawn at `scaleX` by
// `scaleY` and centred on the clip's origin.
void effectBundle(const fs::path& folder, const std::string& name, const Image& picture, double scaleX,
                  double scaleY, int frames, const std::vector<std::pair<std::string, int>>& labels = {}) {
    const std::string key = name + "_art";
    auto root = node(NODE, name);
    children(root) = {growingClip(
        name + "_clip",
        imageNode("art", key, -picture.width * scaleX / 2, -picture.height * scaleY / 2, scaleX, scaleY),
        frames, labels)};
    root->set("isDescandentAnimating", boolean(true));
    auto m = object(META);
    m->set("revision", integer(3));
    m->set("libVersion", integer(1));
    m->set("type", string("atf"));
    m->set("rootAssetData", root);
    auto textures = object();
    textures->set(key, bytes(zlib(container(picture))));
    m->set("mapTxrs", textures);
    m->set("imageContourDataDict", dictionary());
    m->set("imgDataList", vector(IMAGE, {imageRecord(key, picture.width, picture.height)}));
    m->set("assetDataDict", dictionary());
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(true));
    std::vector<std::uint8_t> file = {0, 0, 0, 1};
    auto body = encode(m);
    file.insert(file.end(), body.begin(), body.end());
    save(folder / "scene_definition.ba", file);
}

} // namespace

const std::vector<std::string>& inkCharacters() {
    static const std::vector<std::string> names = {"CraftAnimationBlot", "CraftAnimationRusty",
                                                   "CraftAnimationEmber", "CraftAnimationNib",
                                                   "CraftAnimationOlive"};
    return names;
}

void writeEffectArt(const fs::path& out) {
    const fs::path effects = out / "catalog/assets/effects";
    const fs::path symbols = out / "catalog/assets/symbols";
    // The crafted object's burst (half a second), also in its lantern form.
    effectBundle(effects / "CraftKingdomObject/web/1x", "CraftKingdomObject", glowDisc(128, 0xFFE080FFu), 2,
                 2, 12);
    effectBundle(effects / "CraftKingdomLanternObject/web/1x", "CraftKingdomLanternObject",
                 glowDisc(128, 0xFF9040FFu), 2, 2, 12);
    // The ink characters: 1300 tall like the real ones, each its own picture, one second long.
    for (const auto& character : inkCharacters())
        effectBundle(effects / character / "web/1x", character, drawPlaceholder(character, 80, 200), 3, 6.5,
                     24);
    effectBundle(effects / "UpgradeBuildingEffect/web/1x", "UpgradeBuildingEffect",
                 glowDisc(128, 0x80E0FFFFu), 3, 3, 18);
    effectBundle(effects / "UpgradeCharacterEffect/web/1x", "UpgradeCharacterEffect",
                 glowDisc(128, 0xC080FFFFu), 3, 3, 18);
    effectBundle(symbols / "SceneUnlockGlow/web/1x", "SceneUnlockGlow", glowDisc(96, 0xFFF0A0FFu), 1.5, 1.5,
                 12);
    // The intro character's three sections: enter, idle (looped by the effect), exit.
    effectBundle(symbols / "Inklings_intro/jxr/1x", "Inklings_intro", drawPlaceholder("Vavurar", 120, 240), 1,
                 1, 24, {{"enter", 0}, {"idle", 8}, {"exit", 16}});

    // Each character's four sounds.
    const auto mp3 = silentMp3();
    for (const auto& character : inkCharacters()) {
        const std::string who = character.substr(std::string("CraftAnimation").size());
        for (int i = 1; i <= 4; ++i)
            save(out / ("catalog/sounds/SFX/BV_SFX_Craft_" + who + "_0" + std::to_string(i) + ".mp3"), mp3);
    }
}

} // namespace contentgen
