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

// The skip-all button: a box with two white chevrons, as the bundle's pictures carry no text.
Image skipButton(int w, int h) {
    Image img = framedBox(w, h, 0x7A3A20FFu, 0x4A2010FFu, 2);
    const double half = h * 0.3;
    for (double left : {w / 2.0 - half - 2, w / 2.0 + 2}) {
        for (int y = 0; y < h; ++y) {
            const double dy = std::abs(y + 0.5 - h / 2.0);
            for (int x = 0; x < w; ++x) {
                const double dx = x + 0.5 - left;
                if (dy <= half && dx >= 0 && dx <= half - dy) {
                    img.set(x, y, 0xFFFFFFFFu);
                }
            }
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

// The lens in the glass's top right corner, inside its rim; the speaker's head is drawn at the same
// place of the speaker's picture, and the glass's lower third, with the handle, lies below the
// screen's edge.
constexpr int RIM = 12;
constexpr int LENS_X = MAGNIFIER_WIDTH - RIM - 2 - LENS_SIZE;
constexpr int LENS_Y = 14;

void fillDisc(Image& img, double cx, double cy, double r, std::uint32_t rgba) {
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) {
                img.set(x, y, rgba);
            }
        }
    }
}

// The lens: a disc filling its square.
Image lens() {
    Image img(LENS_SIZE, LENS_SIZE);
    fillDisc(img, LENS_SIZE / 2.0, LENS_SIZE / 2.0, LENS_SIZE / 2.0 - 1, 0xFFFFFFFFu);
    return img;
}

// The glass's frame: a rim around the lens and a handle down to the bottom left corner.
Image magnifierFrame() {
    Image img(MAGNIFIER_WIDTH, MAGNIFIER_HEIGHT);
    const double cx = LENS_X + LENS_SIZE / 2.0;
    const double cy = LENS_Y + LENS_SIZE / 2.0;
    const double r = LENS_SIZE / 2.0;
    const double hx = 40;
    const double hy = MAGNIFIER_HEIGHT - 20.0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Distance to the handle's axis, from the rim to the corner.
            const double vx = hx - cx;
            const double vy = hy - cy;
            const double t = std::clamp(((x - cx) * vx + (y - cy) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
            const double h = std::hypot(x - (cx + t * vx), y - (cy + t * vy));
            if (d >= r - 2 && d <= r + RIM) {
                img.set(x, y, 0xB08A40FFu);
            } else if (d > r + RIM && h <= 18) {
                img.set(x, y, 0x5A3A1CFFu);
            }
        }
    }
    return img;
}

// An animated speaker: a body on the bottom edge and a head where the lens will show it.
Image expressionPicture(int index) {
    static constexpr std::uint32_t bodies[] = {0x3C6E9CFFu, 0x7A4A9CFFu, 0x4A8C50FFu};
    Image img(ANIMATED_SPEAKER_WIDTH, ANIMATED_SPEAKER_HEIGHT);
    const double cx = LENS_X + LENS_SIZE / 2.0;
    const double headY = LENS_Y + LENS_SIZE / 2.0;
    const double halfBody = ANIMATED_SPEAKER_WIDTH - cx - 8;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const double dx = (x + 0.5 - cx) / halfBody;
            const double dy = (y + 0.5 - img.height) / (img.height - headY);
            if (dx * dx + dy * dy <= 1) {
                img.set(x, y, bodies[index % 3]);
            }
        }
    }
    fillDisc(img, cx, headY, 62, 0xF0C8A0FFu);
    for (double ex : {cx - 22, cx + 22}) {
        fillDisc(img, ex, headY - 8, 8, 0x202020FFu);
    }
    for (int x = static_cast<int>(cx) - 20; x <= static_cast<int>(cx) + 20; ++x) {
        for (int y = static_cast<int>(headY) + 26; y < static_cast<int>(headY) + 31; ++y) {
            img.set(x, y, 0x8A3A30FFu);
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
    // Solid contours: the game hit-tests a picture by its grid, and one without a grid takes no
    // tap, so the box's Next and Skip and the box itself would be dead.
    auto contours = dictionary();
    for (const auto& p : pictures) {
        constexpr int CELL = 8;
        const int rows = (p.image.height + CELL - 1) / CELL;
        const int columns = (p.image.width + CELL - 1) / CELL;
        auto grid = object(bundle::GRID);
        grid->set("rows", integer(rows));
        grid->set("columns", integer(columns));
        grid->set("pixelGridSize", integer(CELL));
        auto cells = array();
        cells->elements.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns),
                               boolean(true));
        grid->set("imageContourDataArray", cells);
        contours->set(p.key, grid);
    }
    m->set("imageContourDataDict", contours);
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
        // Opaque: the HUD's buttons and labels under the box must not show through it.
        auto s = plain(name, DIALOG_BOX_WIDTH, DIALOG_BOX_HEIGHT, 0xFFF4E8CC);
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
        children(box) = {imageNode("bg", "conv_bg", 0, 0, 0),
                         imageNode("next_btn", "conv_next", GPU_BOX_WIDTH - 152, GPU_BOX_HEIGHT - 40, 1),
                         imageNode("skip_btn", "conv_skip", GPU_BOX_WIDTH - 126, 0, 2)};
        auto gradient = node(NODE, "gradient", 1);
        children(gradient) = {imageNode("band", "conv_gradient", 0, 0)};
        auto assets = node(NODE, "Assets");
        children(assets) = {box, gradient};
        saveBundle(catalog / "assets/ui/conversation_assets/jxr/1x", node(NODE, "conversation_root"),
                   {{"conv_bg", framedBox(GPU_BOX_WIDTH, GPU_BOX_HEIGHT, 0xF4E8CCFFu, 0x8A6A3AFFu, 4)},
                    {"conv_next", framedBox(110, 40, 0x2E8B3AFFu, 0x1A5020FFu, 2)},
                    {"conv_skip", skipButton(96, 32)},
                    {"conv_gradient", gradientBand(800, 120)}},
                   {{"Assets", assets}});
    }
    // The magnifying glass: a rim with the lens in it and a handle.
    {
        auto glass = node(NODE, "magniGlass");
        children(glass) = {imageNode("maskAsset", "magni_lens", LENS_X, LENS_Y),
                           imageNode("frame", "magni_frame", 0, 0)};
        auto root = node(NODE, "magnifier");
        children(root) = {glass};
        saveBundle(catalog / "assets/characters/magnifyingGlass/web/1x", root,
                   {{"magni_frame", magnifierFrame()}, {"magni_lens", lens()}});
    }
    int index = 0;
    // The hub guide's expressions are fetched ahead of its dialogues, and action lines are spoken
    // by it, so its folder is written beside the animated speakers' although it speaks as a still.
    std::vector<std::string> expressionFolders = animatedSpeakers();
    expressionFolders.push_back("meta_davave_01");
    for (const auto& name : expressionFolders) {
        const std::string key = name + "_face";
        auto root = node(NODE, name);
        children(root) = {expressionClip(name, key)};
        root->set("isDescandentAnimating", boolean(true));
        saveBundle(catalog / ("assets/characters/expressions/" + name + "/jxr/1x"), root,
                   {{key, expressionPicture(index++)}});
    }
    for (const auto& key : stillSpeakers()) {
        save(catalog / ("img/characters/1x/" + key + ".jxr"),
             encodePng(drawPlaceholder(key, STILL_SPEAKER_WIDTH, STILL_SPEAKER_HEIGHT)));
    }
}

std::vector<toolamf::Value> conversationRules() {
    // The first animated speaker stands plain; the clip is as tall as the expressions at scale 1.
    return {rule(904, "default_characters", animatedSpeakers().front() + ",davave"),
            rule(905, "character_height", std::to_string(2 * ANIMATED_SPEAKER_HEIGHT))};
}

void addConversationTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    texts["quest_text"]["NEXT"] = "Next";
}

} // namespace contentgen
