#include "ConversationArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Amf3Writer.h"
#include "BundleNodes.h"
#include "ContentGenerator.h"
#include "PngWriter.h"
#include "ResultArt.h"

namespace fs = std::filesystem;

namespace contentgen {

namespace {

using namespace amf3;
using namespace bundle;
using toolamf::N;
using toolamf::S;

constexpr std::uint32_t INK = 0x3A2410;

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    {
        auto s = plain("DialogNextButton", 120, 44, 0xFF2E8B3A);
        s.boxes = {textBox("btn_text", 8, 10, 104, 24, "Next", 18, 0xFFFFFF, 1)};
        list.push_back(std::move(s));
    }
    {
        auto s = plain("DialogSkipButton", 96, 32, 0xFF7A3A20);
        s.boxes = {textBox("skip_label", 4, 6, 88, 20, "Skip", 14, 0xFFFFFF, 1)};
        list.push_back(std::move(s));
    }
    return list;
}

// A box of one colour with a darker frame of `edge` pixels; `rgba` as the PNG writer takes it.
Image framedBox(int w, int h, std::uint32_t rgba, std::uint32_t edgeRgba, int edge) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool onEdge = x < edge || y < edge || x >= w - edge || y >= h - edge;
            img.set(x, y, onEdge ? edgeRgba : rgba);
        }
    }
    return img;
}

// A band dark at the bottom, clear at the top.
Image gradientBand(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        const auto a = static_cast<std::uint32_t>(std::lround(200.0 * y / std::max(1, h - 1)));
        for (int x = 0; x < w; ++x) {
            img.set(x, y, 0x10081000u | a);
        }
    }
    return img;
}

// A ring (the glass's frame) or, with `filled`, a disc (the lens).
Image disc(int size, std::uint32_t rgba, bool filled) {
    Image img(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            const bool in = filled ? d <= r - 1 : (d <= r - 1 && d >= r - 14);
            img.set(x, y, in ? rgba : 0u);
        }
    }
    return img;
}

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

// `index` is the node's depth among its siblings.
NodePtr imageNode(const std::string& name, const std::string& key, double x, double y, int index = 0) {
    auto n = node(NODE, name, index);
    n->set("_imageKey", string(key));
    n->set("_transformMatrix", matrix(x, y));
    return n;
}

struct Picture {
    std::string key;
    Image image;
};

// One bundle with its pictures inside the file; `symbols` (may be empty) become named symbols.
void saveBundle(const fs::path& folder, const NodePtr& root, const std::vector<Picture>& pictures,
                const std::vector<std::pair<std::string, NodePtr>>& symbols = {}) {
    auto m = object(META);
    m->set("revision", integer(3));
    m->set("libVersion", integer(1));
    m->set("type", string("atf"));
    m->set("rootAssetData", root);
    auto textures = object();
    std::vector<NodePtr> records;
    for (const auto& p : pictures) {
        textures->set(p.key, bytes(zlib(container(p.image))));
        records.push_back(imageRecord(p.key, p.image.width, p.image.height));
    }
    m->set("mapTxrs", textures);
    m->set("imageContourDataDict", dictionary());
    m->set("imgDataList", vector(IMAGE, records));
    auto dict = dictionary();
    for (const auto& [name, symbol] : symbols) {
        dict->set(name, symbol);
    }
    m->set("assetDataDict", dict);
    m->set("scaleFactor", string("1"));
    m->set("texturesAreCompressed", boolean(true));
    std::vector<std::uint8_t> file = {0, 0, 0, 1};
    auto body = encode(m);
    file.insert(file.end(), body.begin(), body.end());
    save(folder / "scene_definition.ba", file);
}

// A clip of two frames showing the picture, the second a little lighter: the speaker's expression.
NodePtr expressionClip(const std::string& name, const std::string& key) {
    auto c = node(CLIP, name + "_expression");
    c->set("_fps", number(6));
    auto add = object(ADD);
    add->set("_name", string("face"));
    add->set("_assetData", imageNode("face", key, 0, 0));
    auto fade = object(ALPHA);
    fade->set("_name", string("face"));
    fade->set("_alpha", number(0.85));
    c->set("_frameChildrenChanges", array({vector(MOD, {add}), vector(MOD, {fade})}));
    c->set("_frameSelfChanges", array({null(), null()}));
    c->set("_frameIndexes", object());
    return c;
}

toolamf::Value rule(int id, const std::string& key, const std::string& value) {
    return obj("RuleVO", {{"id", N(id)},
                          {"group", S("quest")},
                          {"key", S(key)},
                          {"title", S(key)},
                          {"value", S(value)},
                          {"boost_transform", S("")}});
}

} // namespace

const std::vector<std::string>& stillSpeakers() {
    static const std::vector<std::string> names = {"Guide", "davave", "meta_davave_01", "hermit"};
    return names;
}

const std::vector<std::string>& animatedSpeakers() {
    static const std::vector<std::string> names = {"vess", "inkling"};
    return names;
}

std::optional<ClipSymbolSpec> conversationArtSymbol(const std::string& name) {
    if (name == "dialog_box") {
        auto s = plain(name, DIALOG_BOX_WIDTH, DIALOG_BOX_HEIGHT, 0xF0F4E8CC);
        s.boxes = {shapeBox("frame_top", 0, 0, DIALOG_BOX_WIDTH, 4, 0xFF8A6A3A),
                   textBox("dialogText", 20, 16, 400, 110, "", 20, INK, 0)};
        s.nested = {{"btn_next", "DialogNextButton", DIALOG_BOX_WIDTH - 140, DIALOG_BOX_HEIGHT - 58},
                    {"skip_btn", "DialogSkipButton", DIALOG_BOX_WIDTH - 110, 8}};
        return s;
    }
    return std::nullopt;
}

void addConversationArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"dialog_box"}, helpers());
}

void writeConversationArt(const fs::path& out) {
    const fs::path catalog = out / "catalog";
    // The GPU dialog box and its band.
    {
        auto box = node(NODE, "dialogBox");
        children(box) = {imageNode("bg", "conv_bg", 0, 0, 0), imageNode("next_btn", "conv_next", 420, 96, 1),
                         imageNode("skip_btn", "conv_skip", 444, 0, 2)};
        auto gradient = node(NODE, "gradient", 1);
        children(gradient) = {imageNode("band", "conv_gradient", 0, 0)};
        auto assets = node(NODE, "Assets");
        children(assets) = {box, gradient};
        saveBundle(catalog / "assets/ui/conversation_assets/jxr/1x", node(NODE, "conversation_root"),
                   {{"conv_bg", framedBox(DIALOG_BOX_WIDTH, DIALOG_BOX_HEIGHT, 0xF4E8CCF0u, 0x8A6A3AFFu, 4)},
                    {"conv_next", framedBox(120, 44, 0x2E8B3AFFu, 0x1A5020FFu, 2)},
                    {"conv_skip", framedBox(96, 32, 0x7A3A20FFu, 0x4A2010FFu, 2)},
                    {"conv_gradient", gradientBand(800, 120)}},
                   {{"Assets", assets}});
    }
    // The magnifying glass: a ring with the lens in it.
    {
        auto glass = node(NODE, "magniGlass");
        children(glass) = {imageNode("maskAsset", "magni_lens", 14, 14),
                           imageNode("frame", "magni_frame", 0, 0)};
        auto root = node(NODE, "magnifier");
        children(root) = {glass};
        saveBundle(
            catalog / "assets/characters/magnifyingGlass/web/1x", root,
            {{"magni_frame", disc(260, 0xB08A40FFu, false)}, {"magni_lens", disc(232, 0xFFFFFFFFu, true)}});
    }
    for (const auto& name : animatedSpeakers()) {
        const std::string key = name + "_face";
        auto root = node(NODE, name);
        children(root) = {expressionClip(name, key)};
        root->set("isDescandentAnimating", boolean(true));
        saveBundle(catalog / ("assets/characters/expressions/" + name + "/jxr/1x"), root,
                   {{key, drawPlaceholder(name, ANIMATED_SPEAKER_WIDTH, ANIMATED_SPEAKER_HEIGHT)}});
    }
    for (const auto& key : stillSpeakers()) {
        save(catalog / ("img/characters/1x/" + key + ".jxr"),
             encodePng(drawPlaceholder(key, STILL_SPEAKER_WIDTH, STILL_SPEAKER_HEIGHT)));
    }
}

std::vector<toolamf::Value> conversationRules() {
    // The first animated speaker stands plain; the character height is the rule's default.
    return {rule(904, "default_characters", animatedSpeakers().front() + ",davave"),
            rule(905, "character_height", "400")};
}

void addConversationTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    texts["quest_text"]["NEXT"] = "Next";
}

} // namespace contentgen
