// vess-uigallery: one page of the UI toolkit on art the content generator writes, in a window or
// headless on the virtual clock, with scripted pointer input and shots compared with goldens.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "EffectsPage.h"
#include "HubPage.h"
#include "QuestsPage.h"
#include "ResultsPage.h"
#include "ScenePage.h"
#include "SceneTileArt.h"
#include "SheetsPage.h"
#include "WidgetArt.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/PixelTolerance.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/TapTargets.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/base/tooltips/SpriteWithTooltip.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/VessSharedGame.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/screens/map/TestMapScreen.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/BaseIcon.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/base/BaseIconImage.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/consts/FontStyles.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/tooltip/VessTooltipFunction.h"
#include "vess/wiring/QuestWiring.h"
#include "vess/wiring/TutorialWiring.h"
#include "vess/wiring/Wire.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PROGRAM = "vess-uigallery";
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
// One step of the virtual clock, about 16.67 ms, matching the stage's 60 frames a second. The
// waiting loops below count in these steps, so 6000 of them are 100 seconds of virtual time.
constexpr double FRAME_MS = 1000.0 / 60;
const char* const LIBRARY = "flash/swf/toolkit/1x/ToolkitFixtures.clip";
const char* const BUTTONS = "flash/swf/toolkit/1x/ToolkitButtons.clip";
// The names --page accepts. Each needs its own branch in the `build` lambda of Gallery::run() or
// an entry in effectsPages(), because a name with neither ends up at the tooltips page, the last
// else.
const std::vector<std::string> PAGES = {"layers",  "popups", "text",  "buttons", "tooltips",
                                        "widgets", "sheets", "map",   "scene",   "results",
                                        "craft",   "glows",  "intro", "quests",  "hub"};
// The map page's pictures are compared loosely: a channel may differ by this much on all pixels but
// the given share of them (the GPU's filtering of zoomed pictures varies by a little more).
constexpr int MAP_CHANNEL_TOLERANCE = 8;
// On the 640 by 480 window this allows 0.005 * 307200 = 1536 pixels.
constexpr double MAP_OUTLIER_SHARE = 0.005;
// The game locales, in the order the text page lists them.
const std::vector<std::string> LOCALES = {"en_us", "fr_fr", "pt_br", "it_it", "de_de",
                                          "es_la", "ru_ru", "ja_jp", "zh_tw", "ko_kr"};
const char* const WIDGET_LIBRARY = "flash/swf/toolkit/1x/ToolkitWidgets.clip";

using Step = platform::desktop::ScriptStep;

// The parsed command line. An empty string means that the option was not given: no script, no
// comparison, or a temporary content folder. main() rejects the combinations that do not work
// before Gallery sees them.
struct Options {
    bool headless = false;
    std::string page;
    std::string script;
    std::string golden;
    bool updateGolden = false;
    std::string content;
    std::uint32_t seed = 1;
};

std::string usage() {
    return std::string("usage: ") + PROGRAM +
           " --page "
           "layers|popups|text|buttons|tooltips|widgets|sheets|map|scene|results|craft|glows|intro|quests|"
           "hub "
           "[--headless] [--script FILE] "
           "[--golden DIR [--update-golden]] "
           "[--content DIR] [--seed N]";
}

// With the export name left empty the descriptor stands for the whole library, which is how run()
// asks the loader for it; with a name it picks one symbol out of it.
r51core::assets::AssetDescriptorPtr descriptor(const std::string& exportName = "",
                                               const char* library = LIBRARY) {
    return r51core::assets::AssetDescriptor::makeAssetDescriptor(library, exportName);
}

// Works only once the library is loaded and the content manager activated, which is why the page
// builders run from `build` and not earlier. A missing symbol throws and ends the program through
// the catch in main(), so callers need no null check.
std::shared_ptr<platform::MovieClip> instance(const std::string& exportName, const char* library = LIBRARY) {
    auto clip = r51core::assets::AssetsContentManager::instance().getClipInstance(
        descriptor(exportName, library), nullptr);
    if (!clip)
        throw std::runtime_error("the generated library has no " + exportName);
    return clip;
}

// A generated panel as a component of a layer.
class GalleryPanel : public r51core::ui::UIComponent {
public:
    GalleryPanel(ConstructionKey key, const std::shared_ptr<platform::DisplayObject>& display, int zindex)
        : UIComponent(key, display, zindex) {}
};

// A generated popup panel that closes itself from its "close_btn".
class GalleryPopup : public r51core::popups::Popup {
public:
    GalleryPopup(ConstructionKey key, const std::shared_ptr<platform::MovieClip>& panel)
        : Popup(key, panel), panel_(panel) {
        // The button is looked up once and kept, because each later click tests its position
        // against it.
        closeButton_ = panel->getChildByName("close_btn");
        if (!closeButton_)
            throw std::runtime_error("a generated popup panel has no close_btn");
        // A hit on a shape targets its clip: the press is the button's when it falls inside it.
        listener_ = panel->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            auto* me = dynamic_cast<platform::MouseEvent*>(&e);
            // hitTestPoint() gets stage coordinates, so the test holds wherever the panel stands.
            // shared_from_this() is called at the click and not in the constructor, where no
            // shared pointer owns the object yet.
            if (me != nullptr && closeButton_->hitTestPoint(me->stageX, me->stageY))
                r51core::popups::PopupManager::instance().killPopup(
                    std::static_pointer_cast<Popup>(shared_from_this()));
        });
    }

private:
    std::shared_ptr<platform::MovieClip> panel_;
    std::shared_ptr<platform::DisplayObject> closeButton_;
    // The handler captures `this`, so the registration must not outlast the popup; as a member it
    // goes away with it.
    platform::ScopedListener listener_;
};

// What a page keeps alive while it shows.
struct Page {
    // Gallery::run() declares its Page after the runtime, so the page, its listener handles
    // included, is destroyed while the stage still exists. Members go in reverse order, which
    // leaves the root until last, after the controllers and layers that work on it.
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::unique_ptr<r51core::ui::LayerManager> layers;
    std::vector<std::shared_ptr<r51core::ui::UIComponent>> components;
    std::vector<std::shared_ptr<platform::DisplayObject>> objects;
    std::vector<platform::ListenerHandle> handles;
    // The widgets page's controllers, which hold display objects living in the root.
    std::vector<std::shared_ptr<platform::DisplayObject>> widgets;
    // The map page's screen, also held by its view.
    std::vector<std::shared_ptr<vess::screens::WorldScreen>> screens;
};

// The rectangle is drawn from the sprite's own origin and the sprite is moved, so x and y are its
// position in the parent and the drawing itself needs no offset.
std::shared_ptr<platform::Sprite> box(double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(colour);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

std::shared_ptr<r51core::ui::CustomTextField> label(const std::string& text, const char* style, double x,
                                                    double y) {
    auto tf =
        r51core::ui::CustomTextField::createTextFieldParams(text, vess::ui::FontStyles::getStyle(style));
    tf->setX(x);
    tf->setY(y);
    return tf;
}

// The start-up's click cancellers: presses, releases and moves aimed at an object stop at the stage
// before its ordinary listeners (the buttons' hit areas rely on it).
void installClickCancellers(platform::Stage& stage, Page& page) {
    // The priority is one below the largest 32-bit int, 2147483647, so these run ahead of stage
    // listeners with lower priorities. The handles go into the page, which keeps the registrations
    // for as long as it shows.
    for (const char* type :
         {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP, platform::MouseEvent::MOUSE_MOVE})
        page.handles.push_back(stage.addEventListener(
            type,
            [&stage](platform::Event& e) {
                // Events whose target is the stage itself pass, so a press on empty ground still
                // reaches the stage's other listeners. The stage is captured by reference, which
                // holds because the runtime outlives the page and its handles.
                if (e.target() != &stage)
                    e.stopImmediatePropagation();
            },
            false, 2147483646));
}

// The gallery's labels of every locale from the generated text files.
std::map<std::string, std::map<std::string, std::string>> galleryTexts(const fs::path& content) {
    // The text manager is one shared object, so the locales take turns in it: parse one file, copy
    // its three texts into the map, go on to the next. Reading the texts after the loop would not
    // give one set per locale. A file that cannot be opened hands the parser an empty string.
    std::map<std::string, std::map<std::string, std::string>> texts;
    auto& i18n = r51core::managers::I18nManager::instance();
    for (const auto& locale : LOCALES) {
        std::ifstream in(content / "catalog/xml" / locale / "text_manager_server.xml", std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        i18n.parse(all.str());
        for (const char* key : {"PLAY", "COLLECT", "FIND_ALL"})
            texts[locale][key] = i18n.getTextByKeyAndGroup(key, "ui_gallery");
    }
    // Leaves the shared manager without the texts of the last locale, so nothing drawn afterwards
    // picks up Korean.
    i18n.reset();
    return texts;
}

// One row per locale: the short label shrunk into 70, the button label into 130, the sentence
// wrapped at 350 and shrunk to a text height of 30. The grey boxes are the rooms they are fitted to.
void buildTextPage(Page& page, const fs::path& content) {
    using vess::ui::FontStyles;
    using vess::ui::GameText;
    auto texts = galleryTexts(content);
    page.root->addChild(box(0, 0, WIDTH, HEIGHT, 0xF4EEE2));
    // Ten rows at a pitch of 47 fit the window: the last one starts at 6 + 9 * 47 = 429, and its
    // tallest box ends at 429 + 4 + 40 = 473 of 480.
    double y = 6;
    for (const auto& locale : LOCALES) {
        auto& t = texts[locale];
        page.root->addChild(label(locale, FontStyles::GENERIC_SMALLEST_LABEL, 6, y + 12));
        page.root->addChild(box(64, y + 4, 70, 34, 0xDDD5C5));
        page.root->addChild(box(142, y + 4, 130, 34, 0xDDD5C5));
        page.root->addChild(box(280, y + 4, 354, 40, 0xDDD5C5));
        auto play = label(t["PLAY"], FontStyles::GENERIC_LABEL_BOLD, 64, y + 8);
        // The limit equals the width of the grey box behind the label, so a text that sticks out
        // of its box in the picture shows that the fitting failed.
        GameText::shrinkTextSizeToWidth(*play, 70);
        auto collect = label(t["COLLECT"], FontStyles::MEDIUM_BLACK_LABEL, 142, y + 8);
        GameText::shrinkTextSizeToWidth(*collect, 130);
        auto sentence = label(t["FIND_ALL"], FontStyles::GENERIC_BODY, 282, y + 4);
        // Auto-size goes off first; otherwise the field would follow its text instead of keeping
        // the 350 by 40 set next, and there would be no fixed width to wrap at.
        sentence->setAutoSize("none");
        sentence->setWidth(350);
        sentence->setHeight(40);
        GameText::shrinkTextSizeToTextHeight(*sentence, 30, 1, 6);
        for (const auto& tf : {play, collect, sentence})
            page.root->addChild(tf);
        y += 47;
    }
}

// Three button clips converted with fitted labels, a service-call button, and the disable styles;
// a counter shows the clicks that reached the handler.
void buildButtonsPage(Page& page, platform::Stage& stage) {
    using vess::ui::VessButton;
    using vess::ui::VessButtonState;
    // The cancellers have to be in place because the buttons' hit areas count on them, so they go
    // in before any button is made.
    installClickCancellers(stage, page);
    page.root->addChild(box(0, 0, WIDTH, HEIGHT, 0xF4EEE2));
    auto counter = label("clicks: 0", vess::ui::FontStyles::GENERIC_LABEL, 40, 400);
    counter->setAutoSize("left");
    page.root->addChild(counter);
    // The count is shared because onClick is copied into every button and runs long after this
    // function has returned. With a plain int each copy would count for itself or refer to a dead
    // local.
    auto clicks = std::make_shared<int>(0);
    auto onClick = [counter, clicks](platform::Event&) {
        counter->setText("clicks: " + std::to_string(++*clicks));
    };
    struct Spec {
        const char* symbol;
        double x, y;
        std::string text;
        const char* disable; // null: enabled
    };
    const Spec specs[] = {
        {"ButtonGreen", 40, 60, "Play", nullptr},
        {"ButtonHalf", 240, 60, "Collect your reward now", nullptr},
        {"ButtonNoDisabled", 440, 60, "Speed up", nullptr},
        {"ButtonGreen", 40, 200, "Desaturated", VessButtonState::DISABLE_DESATURATE},
        {"ButtonHalf", 240, 200, "Darkened", VessButtonState::DISABLE_DARKEN},
        {"ButtonNoDisabled", 440, 200, "No disabled frame", VessButtonState::DISABLE_DESATURATE},
    };
    // Kept in the order of `specs`, so made[2] below is the third entry, "Speed up". Moving the
    // entries about would turn another button into the service-call one.
    std::vector<std::shared_ptr<platform::MovieClip>> made;
    for (const auto& spec : specs) {
        auto clip = instance(spec.symbol, BUTTONS);
        clip->setX(spec.x);
        clip->setY(spec.y);
        page.root->addChild(clip);
        // The glow has to be on the clip's own label before convertToButton() replaces that label,
        // since the conversion is what carries it over and rescales it. Both "ButtonHalf" entries
        // get it, the enabled and the darkened one.
        if (std::string(spec.symbol) == "ButtonHalf") {
            // An authored glow, rescaled with the label when it is replaced.
            if (auto tf = clip->getChildByName("label_tf"))
                tf->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 0.8, 4, 4, 2)});
        }
        VessButton::convertToButton(clip, "label_tf", spec.text, true, onClick, "", "", true);
        // Disabling comes after the conversion because it acts on a finished button. The two
        // styles differ in the picture: one takes the colour out, the other darkens.
        if (spec.disable != nullptr)
            VessButton::disableButton(clip, spec.disable);
        made.push_back(clip);
        page.objects.push_back(clip);
    }
    // The third one calls the server: after its click it is dimmed and carries a spinner.
    VessButton::setAsServiceCallButton(made[2]);
}

// Tooltips on every side of their targets, a column tooltip, and a sprite that asks for its
// tooltip while the pointer is over it.
void buildTooltipsPage(Page& page) {
    using r51core::events::TooltipEvent;
    // Targets below the layers; the layers own every child of their container.
    auto targets = std::make_shared<platform::Sprite>();
    targets->addChild(box(0, 0, WIDTH, HEIGHT, 0xF4EEE2));
    page.root->addChild(targets);
    // Added after `targets`, so everything on the layers is drawn over the boxes the tooltips
    // point at.
    auto layerRoot = std::make_shared<platform::Sprite>();
    page.root->addChild(layerRoot);
    // The game's own layer table, so the tooltips open on its tooltip layer over everything.
    vess::ui::LayerEnum::initialize(nullptr);
    vess::ui::LayerEnum::initializeStage3D(std::make_shared<platform::gpu::Sprite>());
    vess::ui::LayerEnum::stackLayers(layerRoot, std::make_shared<platform::gpu::Sprite>());
    vess::ui::VessTooltipFunction::activate();
    struct Spec {
        double x, y;
        const char* text;
        const char* arrow;
    };
    const Spec specs[] = {
        {90, 150, "Energy", "bottom"},
        {90, 260, "Refills over time", "top"},
        {300, 80, "Gold", "left"},
        {560, 80, "Level 5", "right"},
        {300, 220, "Quest book", "bottom_left"},
        {520, 220, "Crafting", "bottom_right"},
        {300, 330, "Friends", "top_left"},
        {520, 330, "Messages", "top_right"},
    };
    // The tooltips are asked for through the same event the game's widgets send, and that reaches
    // a handler only because activate() was called above.
    auto& bus = r51core::managers::GlobalEventManager::instance();
    for (const auto& s : specs) {
        targets->addChild(box(s.x, s.y, 40, 24, 0x8A8070));
        bus.dispatchEvent(
            TooltipEvent(TooltipEvent::SHOW_TOOLTIP, s.text, platform::Rectangle(s.x, s.y, 40, 24), s.arrow));
    }
    // A column of two texts and a picture over its target.
    targets->addChild(box(60, 430, 40, 24, 0x8A8070));
    // The column is built first and then handed to showToolTip() ready made, with empty contents.
    // Its picture is a box made on the spot, which shows that a list may mix strings and display
    // objects.
    auto column = vess::ui::VessTooltipFunction::getToolTipGivenParams(
        r51core::ui::TooltipContents::list(
            {std::string("Reward"), std::string("50 gold"), box(0, 0, 24, 24, 0xD4A020)}),
        platform::amf::Value::null(), 110);
    vess::ui::VessTooltipFunction::showToolTip({}, platform::Rectangle(60, 430, 40, 24), "bottom",
                                               platform::amf::Value::null(), column);
    // The pointer's target.
    auto asker = r51core::assets::WaitingForAssetsSprite::create<r51core::ui::SpriteWithTooltip>();
    // A sprite without a drawing has no area for the pointer to hit, so the 60 by 30 rectangle is
    // what makes hovering possible. This tooltip does not open at build time; a scripted or real
    // pointer move has to bring it up.
    asker->graphics()->beginFill(0x2D426D);
    asker->graphics()->drawRect(0, 0, 60, 30);
    asker->graphics()->endFill();
    asker->setX(420);
    asker->setY(420);
    asker->setTooltip("Hovered", platform::amf::Value::null(), "bottom");
    targets->addChild(asker);
    page.objects.push_back(asker);
}

// Three layers added out of order, two panels each with their own z, overlapping so that the
// picture shows both orders.
void buildLayersPage(Page& page) {
    page.layers = std::make_unique<r51core::ui::LayerManager>(page.root);
    const char* names[] = {"PopupSmall", "PopupMedium", "PopupLarge"};
    // The layers arrive as 30, 10, 20 and each layer's panels as 2, 1, so neither order of adding
    // matches the z order. If the manager or a layer just appended, the overlaps in the picture
    // would come out differently.
    for (int z : {30, 10, 20}) {
        auto layer = std::make_shared<r51core::ui::Layer>(z, nullptr, "z" + std::to_string(z));
        page.layers->addLayer(layer);
        // Turns z into an index of names: 10 gives 0, the small panel, 20 gives 1 and 30 gives 2,
        // the large one.
        int index = z / 10 - 1;
        for (int inner : {2, 1}) {
            auto clip = instance(names[index]);
            auto panel = r51core::ui::UIComponent::create<GalleryPanel>(clip, inner);
            // Panels overlap within a layer and between layers. For z 20 and inner 2 the place is
            // x = 20 + 100 + 60 = 180 and y = 20 + 80 + 50 = 150.
            clip->setX(20 + index * 100 + inner * 30);
            clip->setY(20 + index * 80 + inner * 25);
            layer->addComponent(panel);
            page.components.push_back(panel);
        }
    }
}

void buildPopupsPage(Page& page) {
    page.layers = std::make_unique<r51core::ui::LayerManager>(page.root);
    auto layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    page.layers->addLayer(layer);
    auto& queue = r51core::popups::PopupManager::instance();
    // The manager is a singleton, so it is told its layer before the first popup is handed over;
    // finish() resets it, which drops this layer again.
    queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    for (const char* name : {"PopupLarge", "PopupMedium", "PopupSmall"}) {
        auto popup = r51core::ui::UIComponent::create<GalleryPopup>(instance(name));
        queue.displayPopup(popup);
        page.components.push_back(popup);
    }
}

// The results page on its own popup layer.
void buildResultsPage(Page& page, const fs::path& content) {
    page.layers = std::make_unique<r51core::ui::LayerManager>(page.root);
    auto layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    page.layers->addLayer(layer);
    // The qualification is needed: inside this unnamed namespace the plain name finds the
    // two-argument function being defined here, which would not accept these arguments. The scene,
    // effects and quests builders do the same.
    uigallery::buildResultsPage(*page.root, layer, content);
}

// The quests page on its own popup layer.
void buildQuestsPage(Page& page, const fs::path& content) {
    page.layers = std::make_unique<r51core::ui::LayerManager>(page.root);
    auto layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    page.layers->addLayer(layer);
    uigallery::buildQuestsPage(*page.root, layer, content);
}

// --- the widgets page

std::shared_ptr<platform::DisplayObject> widgetInstance(const std::string& exportName) {
    // Returns whatever kind of display object the symbol is, so a caller that needs a clip has to
    // cast, as the star bar does. Like instance(), it throws on a missing symbol, and its library
    // is loaded for the widgets page alone.
    auto object = r51core::assets::AssetsContentManager::instance().getInstanceFromLibrary(
        r51core::assets::AssetDescriptor::makeAssetDescriptor(WIDGET_LIBRARY, exportName), nullptr);
    if (!object)
        throw std::runtime_error("the generated widget library has no " + exportName);
    return object;
}

// Unlike box(), this leaves the position alone, because the containers and buttons it is given to
// place their children themselves.
std::shared_ptr<platform::Sprite> swatch(double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(colour);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

// The icon picture of the generated library, ready at once.
class GalleryIconImage : public vess::ui::BaseIconImage {
public:
    using BaseIconImage::BaseIconImage;

protected:
    // Adds the picture within the call, with nothing to wait for. The call names platform::Sprite
    // explicitly to skip any addChild() override between it and this class.
    void loadImage() override { platform::Sprite::addChild(widgetInstance("IconPicture")); }
};

// An icon whose selection ring is drawn here (the gallery's content has no quest file).
class GalleryIcon : public vess::ui::BaseIcon {
public:
    // The name doubles as the unique key below, so icons of one column need different names.
    GalleryIcon(ConstructionKey key, std::string name, std::uint32_t priority) : BaseIcon(key) {
        setName(std::move(name));
        setPriority(priority);
    }
    [[nodiscard]] std::string getUniqueKey() const override { return name(); }

protected:
    void startDownloadingAssets() override {
        // No download is started. The completion handler is called directly with an event made
        // here, so the icon goes through its usual steps and is finished before this call returns.
        platform::Event done(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(done);
    }
    // Answers every request with the same drawn square, whatever descriptor is asked for, so the
    // base class gets a sprite without any library behind it.
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        return swatch(52, 52, 0xFFFFF2A8);
    }
    std::shared_ptr<vess::ui::BaseIconImage> createIcon() override {
        return r51core::assets::WaitingForAssetsSprite::create<GalleryIconImage>();
    }
};

// Lowest priority on top, one icon under the other.
class GalleryIconColumn : public vess::ui::BaseIconColumn {
public:
    using BaseIconColumn::BaseIconColumn;

protected:
    void refreshOrder() override {
        // A stable sort keeps icons that compare equal in the order they were in, so repeated
        // refreshes do not make them swap places.
        std::stable_sort(iconHolders_.begin(), iconHolders_.end(),
                         [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
        double y = 0;
        for (auto& icon : iconHolders_) {
            registerIcon(icon);
            // The pitch of 58 leaves 6 between the 52 high rings, so three icons stand at 0, 58
            // and 116.
            icon->setY(y);
            y += 58;
        }
    }
};

// A row and a column of swatches, the scale bar and the frame bar filling over two seconds, an
// icon column with its middle icon selected, a code-built button and a label button.
void buildWidgetsPage(Page& page) {
    using r51core::assets::WaitingForAssetsSprite;
    using r51core::ui::Align;
    // The container gets its parent here instead of through an addChild() on the root, unlike the
    // icon column further down.
    auto row = WaitingForAssetsSprite::create<vess::ui::RowContainer>(page.root.get(), Align::CENTER_X);
    row->setX(20);
    row->setY(20);
    row->setWidth(300);
    row->setSpacing(10);
    // The widths add up to 180, and two gaps of 10 make 200, so centring in 300 should leave 50
    // free on either side. The uneven widths make a wrong alignment visible.
    for (auto [w, c] :
         {std::pair{60.0, 0xFFC0504Du}, std::pair{80.0, 0xFF4F81BDu}, std::pair{40.0, 0xFF9BBB59u}})
        row->addChild(swatch(w, 40, c));

    auto column = WaitingForAssetsSprite::create<vess::ui::ColumnContainer>(page.root.get());
    column->setX(20);
    column->setY(90);
    column->setWidth(120);
    // Swatches of 120, 70 and 30 in a width of 120 make right alignment visible: their left edges
    // belong at 0, 50 and 90.
    column->setHAlign(Align::RIGHT);
    column->setSpacing(6);
    for (auto [w, c] :
         {std::pair{120.0, 0xFF8064A2u}, std::pair{70.0, 0xFF4BACC6u}, std::pair{30.0, 0xFFF79646u}})
        column->addChild(swatch(w, 30, c));

    // The track comes first in the loop below, so the fill is drawn over it. Both share one
    // position, and the component is given the fill alone.
    auto track = widgetInstance("ScaleBarTrack");
    auto fill = widgetInstance("ScaleBarFill");
    for (auto& part : {track, fill}) {
        part->setX(200);
        part->setY(100);
        page.root->addChild(part);
    }
    auto scaleBar = WaitingForAssetsSprite::create<vess::ui::ProgressBarScaleComponent>(fill);
    // This component counts in milliseconds, the frame bar below in seconds: 2000 here and 2 there
    // are the same two seconds. The time is set ahead of setProgress(), so that the run to 1 uses
    // it.
    scaleBar->animationTime = 2000;
    scaleBar->setTargetScale(0);
    scaleBar->setProgress(1);
    page.widgets.push_back(scaleBar);

    // The frame bar works by moving a clip through its frames, so a symbol that is some other kind
    // of display object cannot serve and is refused here.
    auto star = std::dynamic_pointer_cast<platform::MovieClip>(widgetInstance("StarBar"));
    if (!star)
        throw std::runtime_error("the generated StarBar is no clip");
    star->setX(200);
    star->setY(140);
    page.root->addChild(star);
    auto frameBar = WaitingForAssetsSprite::create<vess::ui::ProgressBarFrameComponent>(star);
    frameBar->setTotalFrames(100);
    frameBar->useFlourish = true;
    frameBar->animationTime = 2;
    frameBar->setProgress(1);
    page.widgets.push_back(frameBar);

    auto icons = WaitingForAssetsSprite::create<GalleryIconColumn>();
    icons->setX(520);
    icons->setY(20);
    page.root->addChild(icons);
    // Remembers the icon with priority 2. The icons are added as c, a, b but sorted to a, b, c, so
    // "quest_b" stands in the middle although it was added last.
    std::shared_ptr<GalleryIcon> middle;
    for (auto [name, priority] :
         {std::pair{"quest_c", 3u}, std::pair{"quest_a", 1u}, std::pair{"quest_b", 2u}}) {
        auto icon = WaitingForAssetsSprite::create<GalleryIcon>(name, priority);
        icons->addChild(icon);
        if (priority == 2)
            middle = icon;
    }
    // Selected after all three are in, so the ring is shown on an icon that already has its final
    // neighbours.
    icons->setSelectedIcon(middle);

    vess::ui::VessButtonParams params(platform::amf::Value::object());
    params.contents = std::string("Tap me");
    params.bg = swatch(10, 10, 0xFF2D5F9A);
    auto tapped = std::make_shared<int>(0);
    auto button = vess::ui::VessButton::createButtonParams(nullptr, params);
    // The handler is stored in the button itself, so it holds a raw pointer; a shared one would
    // make the button keep itself alive. It is assigned after creation because it needs that
    // pointer. The count is shared for the same reason as on the buttons page: it has to survive
    // this function.
    button->clickFunc = [tapped, raw = button.get()](platform::Event&,
                                                     const std::vector<platform::amf::Value>&) {
        raw->setText("Tapped " + std::to_string(++*tapped));
    };
    button->setX(200);
    button->setY(300);
    page.root->addChild(button);

    auto labelButton = WaitingForAssetsSprite::create<vess::ui::GenericLabelButton>(
        r51core::assets::AssetDescriptor::makeAssetDescriptor(WIDGET_LIBRARY, "LabelButton"), "Once only");
    labelButton->setX(360);
    labelButton->setY(300);
    page.root->addChild(labelButton);
}

// The test map screen on the generated world: the world backdrop, the islands of the kingdoms and
// two buildings of each, on a map twice the window's size; pannable by drag, zoomable by the
// wheel (and Ctrl+wheel or two fingers) in every display state.
void buildMapPage(Page& page, platform::desktop::DesktopRuntime& runtime,
                  const contentgen::ContentGenerator& gen) {
    auto& gpuStage = runtime.gpuStage();
    // A process-wide setting that finish() takes back with a null stage.
    assets::utils::TimeWindowUtils::setStage(runtime.gpuStagePtr());
    assets::loader::BaseAssetLoader::registerClasses();
    vess::VessSharedGame::setGpuAppSize(WIDTH, HEIGHT);
    auto gpuRoot = std::make_shared<platform::gpu::Sprite>();
    gpuStage.addChild(gpuRoot);
    vess::ui::LayerEnum::initialize(nullptr);
    vess::ui::LayerEnum::initializeStage3D(gpuRoot);
    vess::ui::LayerEnum::stackLayers(page.root, gpuRoot);

    using vess::screens::map::TestMapObject;
    std::vector<TestMapObject> objects;
    const double mapW = WIDTH * 2, mapH = HEIGHT * 2;
    const auto& kingdoms = gen.kingdoms();
    // Four kingdoms to a row, every second row shifted by 150 and every second kingdom lowered by
    // 60. For k = 5 that gives x = 80 + 300 + 150 = 530 and y = 170 + 300 + 60 = 530.
    for (std::size_t k = 0; k < kingdoms.size(); ++k) {
        // Islands along a zig-zag over the sea below the header, buildings beside them.
        const double x = 80 + double(k % 4) * 300 + (k / 4 % 2) * 150;
        const double y = 170 + double(k / 4) * 300 + (k % 2) * 60;
        // The last value gives each kingdom its own ten numbers: for k = 5 the island has 50 and
        // the buildings 51 and 52, so the numbers of two kingdoms do not mix.
        objects.push_back({"$CATALOG$/assets/islands/" + kingdoms[k] + "/$OS$/$SCALE$/", x, y,
                           vess::screens::WorldScreen::CONTENT_OBJECT, int(k) * 10});
        // A kingdom without an entry keeps its island and gets no buildings.
        auto it = gen.buildings().find(kingdoms[k]);
        if (it == gen.buildings().end())
            continue;
        for (std::size_t b = 0; b < it->second.size() && b < 2; ++b)
            objects.push_back({"$CATALOG$/assets/structures/" + it->second[b] + "/$OS$/$SCALE$/",
                               x - 10 + double(b) * 90, y + 110, vess::screens::WorldScreen::CONTENT_OBJECT,
                               int(k) * 10 + 1 + int(b)});
    }
    auto screen = std::make_shared<vess::screens::map::TestMapScreen>(objects, mapW, mapH);
    // The parent is set before build(), so the screen has a place on the GPU stage when it puts
    // itself together.
    screen->setParentDOC(gpuRoot);
    screen->build();
    auto& views = r51core::ui::ViewManager::instance();
    // The view shares ownership of the screen with the page, and the registration stays in a
    // singleton until finish() resets the view manager.
    views.registerView("map_view", std::make_shared<r51core::ui::View>(
                                       std::vector<std::shared_ptr<r51core::ui::Screen>>{screen}));
    views.switchToView("map_view");
    // The UI shell puts the world HUD over every map view; no mode is given to it here, so it would
    // stand in its first arrangement. This page shows the map alone (the HUD's pictures are its own
    // tests'): its layer stays hidden.
    if (const auto& hudLayer = vess::ui::LayerEnum::hudLayer()) {
        hudLayer->setVisible(false);
    }
    page.screens.push_back(screen);
}

void buildScenePage(Page& page, platform::desktop::DesktopRuntime& runtime) {
    // The same preparation as on the map page, but without the layer table: the page gets the
    // plain root and a GPU sprite of its own. What it builds is torn down by disposeScenePage() in
    // finish().
    auto& gpuStage = runtime.gpuStage();
    assets::utils::TimeWindowUtils::setStage(runtime.gpuStagePtr());
    assets::loader::BaseAssetLoader::registerClasses();
    vess::VessSharedGame::setGpuAppSize(WIDTH, HEIGHT);
    auto gpuRoot = std::make_shared<platform::gpu::Sprite>();
    gpuStage.addChild(gpuRoot);
    uigallery::buildScenePage(*page.root, gpuRoot);
}

void buildEffectsPage(Page& page, platform::desktop::DesktopRuntime& runtime, const std::string& name) {
    // One builder serves several page names, so the name is passed on and
    // uigallery::buildEffectsPage() chooses by it.
    auto& gpuStage = runtime.gpuStage();
    assets::utils::TimeWindowUtils::setStage(runtime.gpuStagePtr());
    assets::loader::BaseAssetLoader::registerClasses();
    vess::VessSharedGame::setGpuAppSize(WIDTH, HEIGHT);
    auto gpuRoot = std::make_shared<platform::gpu::Sprite>();
    gpuStage.addChild(gpuRoot);
    uigallery::buildEffectsPage(name, page.root, gpuRoot);
}

void registerClasses() {
    auto& registry = platform::ClassRegistry::instance();
    registry.registerClass<GalleryPanel>("uigallery::GalleryPanel", {});
    registry.registerClass<GalleryPopup>("uigallery::GalleryPopup", {});
}

// Compares a shot with its golden; returns the largest channel difference, or -1 when there is
// no golden of the same size. `within` says whether every pixel is inside the render tests'
// tolerance or, with `outliers` given (the map page), whether at most MAP_OUTLIER_SHARE of the
// pixels have a channel beyond MAP_CHANNEL_TOLERANCE; `outliers` receives their count.
int compare(const platform::render::PixelImage& shot, const platform::render::PixelImage& golden,
            bool& within, int* outliers = nullptr) {
    // Set before the size check, so a caller that looks at `within` after a -1 reads false.
    within = false;
    if (golden.width != shot.width || golden.height != shot.height)
        return -1;
    within = true;
    int largest = 0;
    int beyond = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            std::uint32_t a = shot.at(x, y);
            std::uint32_t b = golden.at(x, y);
            // Equal pixels cannot change any of the results, and in a matching shot that is nearly
            // all of them, so the per-channel work is skipped.
            if (a == b)
                continue;
            // The pixel's difference is that of its worst channel, alpha included. With 0xFF102030
            // against 0xFF10282E the channels differ by 0, 0, 8 and 2, so it is 8, which still
            // passes because only more than 8 counts as beyond.
            int pixel = 0;
            for (int shift = 0; shift < 32; shift += 8)
                pixel = std::max(pixel, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                 static_cast<int>((b >> shift) & 0xFF)));
            largest = std::max(largest, pixel);
            beyond += pixel > MAP_CHANNEL_TOLERANCE ? 1 : 0;
            // The strict test applies when no outlier count is asked for. Once one pixel has
            // failed, && skips the test for the rest, while the loop goes on so that `largest`
            // covers the whole picture.
            if (outliers == nullptr)
                within = within && gallerysupport::pixelMismatch(shot, x, y, b).empty();
        }
    }
    if (outliers != nullptr) {
        *outliers = beyond;
        // Replaces the true from above with a verdict on the count, as the per-pixel test was not
        // made in this mode.
        within = beyond <= static_cast<int>(MAP_OUTLIER_SHARE * shot.width * shot.height);
    }
    return largest;
}

// Runs one page from start to end: run() sets up the runtime, loads the libraries, builds the page
// and then either leaves it to the window's loop or steps it by script. Much of the state it
// touches sits in singletons, which finish() resets before the runtime is destroyed.
class Gallery {
public:
    Gallery(const Options& options, fs::path content, const contentgen::ContentGenerator& generator)
        : options_(options), content_(std::move(content)), generator_(generator) {}

    // Returns the exit code: 0 when all went well, 1 when a library did not load, a script step
    // failed or a shot did not match, or whatever the window's loop returned. `steps` is used in
    // headless mode alone.
    int run(const std::vector<Step>& steps) {
        auto& loop = platform::MainLoop::instance();
        if (options_.headless) {
            // The clock is swapped before the runtime and the loader exist, so nothing gets to
            // read wall time first; from here on, time moves only when advance() moves it.
            loop.reset();
            loop.setClock(std::make_shared<platform::VirtualClock>());
        }
        auto& files = platform::FileStore::instance();
        // Everything the page writes through these roots stays below the content folder, so it
        // goes away together with a temporary one. With --content it remains, and a later run on
        // that folder finds the old storage and cache.
        fs::path storage = content_ / ".gallery";
        files.setRoot(platform::FileRoot::Application, content_ / "app");
        files.setRoot(platform::FileRoot::Storage, storage / "storage");
        files.setRoot(platform::FileRoot::Cache, storage / "cache");
        files.setRoot(platform::FileRoot::Documents, storage / "documents");

        platform::desktop::DesktopOptions desktop;
        desktop.title = PROGRAM;
        desktop.headless = options_.headless;
        desktop.width = WIDTH;
        desktop.height = HEIGHT;
        // Owns the stage that the statics below point to. It is a local, so those pointers have to
        // be cleared before run() returns, which finish() does.
        platform::desktop::DesktopRuntime runtime(desktop);
        auto& stage = runtime.stage();
        stage.setFrameRate(60);
        r51core::device::StageReference::setStage(&stage);
        r51core::Game::setAppWidth(stage.stageWidth());
        r51core::Game::setAppHeight(stage.stageHeight());
        registerClasses();
        // The framework's two faces; the installed fonts draw them, with the CJK faces as fallback.
        r51core::ui::CustomTextField::setDefaultFonts("Museo Slab 500", "Museo Slab 700");

        // The catalogue keeps the disk cache's paths; the addresses are the generated files'.
        auto vars = platform::amf::Value::object();
        // The trailing slash matters, because an asset id such as the toolkit library's path is
        // appended as it is.
        std::string base = "file://" + fs::absolute(content_).string() + "/";
        vars.set("cdnURL", base);
        vars.set("cdnCount", 1);
        vars.set("appLocale", "en_us");
        // The generated files stand without revision folders.
        vars.set("bypass_versioning", true);
        r51core::Game::setFlashVars(vars);
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        auto& loader = r51core::assets::AssetsLoaderManager::instance();
        // Ids with the catalogue's macros (the game's own table) go through it.
        loader.initialize([base](const r51core::assets::IAssetDescriptor& ad) {
            // An id with a '$', such as the map page's "$CATALOG$/assets/islands/...", still holds
            // macros that the catalogue has to replace; a plain id is a path below the content
            // folder. `base` is captured by value, so the resolver does not depend on this
            // function's local.
            return ad.assetID().find('$') != std::string::npos
                       ? r51core::assets::AssetsCatalog::instance().getAssetURL(ad)
                       : base + ad.assetID();
        });
        // Both flags are written by the loader's callbacks through references to these locals, so
        // the loader must not call back after run() has returned; finish() resets it before that.
        bool loaded = false;
        bool failed = false;
        // These two libraries are loaded for every page, though many pages use neither, so a load
        // failure here stops any of them.
        loader.add(descriptor());
        loader.add(descriptor("", BUTTONS));
        if (options_.page == "widgets")
            loader.add(r51core::assets::AssetDescriptor::makeAssetDescriptor(WIDGET_LIBRARY));
        loader.start([&](platform::Event*) { loaded = true; }, [&](platform::Event*) { failed = true; });

        Page page;
        int status = 0;
        // Must run once and only after the load has finished, because the builders take instances
        // out of the libraries straight away. The root goes on the stage before its content, so
        // the builders add to something already displayed.
        auto build = [&] {
            // The game looks its exports up as frame labels of the library.
            r51core::assets::AssetsContentManager::instance().activate(options_.page == "tooltips");
            stage.addChild(page.root);
            if (options_.page == "layers")
                buildLayersPage(page);
            else if (options_.page == "widgets")
                buildWidgetsPage(page);
            else if (options_.page == "sheets")
                page.widgets = uigallery::buildSheetsPage(*page.root);
            else if (options_.page == "popups")
                buildPopupsPage(page);
            else if (options_.page == "text")
                buildTextPage(page, content_);
            else if (options_.page == "buttons")
                buildButtonsPage(page, stage);
            else if (options_.page == "map")
                buildMapPage(page, runtime, generator_);
            else if (options_.page == "scene")
                buildScenePage(page, runtime);
            else if (options_.page == "results")
                buildResultsPage(page, content_);
            else if (options_.page == "quests")
                buildQuestsPage(page, content_);
            else if (options_.page == "hub")
                uigallery::buildHubPage(*page.root, content_);
            else if (std::find(uigallery::effectsPages().begin(), uigallery::effectsPages().end(),
                               options_.page) != uigallery::effectsPages().end())
                buildEffectsPage(page, runtime, options_.page);
            else
                buildTooltipsPage(page);
        };

        if (!options_.headless) {
            // In the window the page comes up once the library is in; input is the user's.
            auto handler = loop.addFrameHandler(platform::FramePhase::Input, [&, built = false]() mutable {
                // The loader reports through flags, and this handler picks them up at the start of
                // the next frame. A failure ends the loop, and `status` carries the code out,
                // since quit() is given none.
                if (failed) {
                    std::fprintf(stderr, "%s: the generated library did not load\n", PROGRAM);
                    status = 1;
                    loop.quit();
                } else if (loaded && !built) {
                    // Set before the build, so the page is built a single time whatever happens
                    // during it.
                    built = true;
                    build();
                }
            });
            int rc = runtime.run();
            // The handler refers to this function's locals and the loop is a singleton, so it has
            // to go before they do.
            loop.removeFrameHandler(handler);
            finish(stage);
            // A failed load wins over the loop's own code, which may well be 0 after an orderly
            // quit.
            return status != 0 ? status : rc;
        }

        // The loop ends on success, on failure or after 6000 frames. The last two both leave
        // `loaded` false and are reported alike.
        for (int i = 0; i < 6000 && !loaded && !failed; ++i)
            advance(FRAME_MS);
        if (!loaded) {
            std::fprintf(stderr, "%s: the generated library did not load\n", PROGRAM);
            finish(stage);
            return 1;
        }
        build();
        // Gives the new page one frame before anything is asked of it, so a page that needs no
        // waiting has also been stepped once when the script starts.
        advance(FRAME_MS);
        // A timed effect starts once its own bundles are in, which takes a busy machine more frames:
        // the script's clock starts with the effect, so its shots repeat.
        for (int i = 0; i < 6000 && !uigallery::effectsPageReady(); ++i)
            advance(FRAME_MS);
        // The page name is tested first, so the other pages fall straight through without a step.
        // When the frames run out before the page is ready, the script starts all the same.
        for (int i = 0; i < 6000 && options_.page == "quests" && !uigallery::questsPageReady(); ++i)
            advance(FRAME_MS);
        for (int i = 0; i < 6000 && options_.page == "hub" && !uigallery::hubPageReady(); ++i)
            advance(FRAME_MS);
        status = play(steps, runtime);
        finish(stage);
        return status;
    }

private:
    // Moves the clock by `ms` and then lets outstanding file work finish in steps of zero time.
    // How long the disk takes in reality thus does not show on the virtual clock, which is what
    // makes two runs of a script give the same shots.
    void advance(double ms) {
        auto& files = platform::FileStore::instance();
        platform::MainLoop::instance().advance(ms);
        // Delivering one result may start the next read, hence the loop. The limit of 100 rounds
        // keeps a page that goes on asking for files from holding the frame forever.
        for (int i = 0; i < 100 && files.hasPendingWork(); ++i) {
            files.waitForWorker();
            platform::MainLoop::instance().advance(0);
        }
    }

    // Plays the script step by step. A shot that fails is noted and the script goes on, so one run
    // reports all of them; a tap that finds no target ends it at once, because the steps after it
    // would act on the wrong state.
    int play(const std::vector<Step>& steps, platform::desktop::DesktopRuntime& runtime) {
        platform::desktop::ScriptPlayer player(
            runtime.stage(), [this](double ms) { advance(ms); }, FRAME_MS);
        const platform::desktop::TapTargets targets(runtime.stage(),
                                                    runtime.hasGpuStage() ? runtime.gpuStagePtr() : nullptr);
        player.setTargets(&targets);
        int largest = 0;
        bool bad = false;
        for (const auto& s : steps) {
            // The player answers true for the verbs it knows, even when the step went wrong, so
            // the error has to be asked for separately. On false the step is left to the code
            // below, which handles "shot".
            if (player.play(s)) {
                if (player.error()) {
                    std::fprintf(stderr, "%s: %s:%d: tap_on %s: %s\n", PROGRAM, options_.script.c_str(),
                                 s.line, s.text.c_str(), player.error()->c_str());
                    return 1;
                }
                continue;
            }
            if (s.verb == "shot") {
                // Drawn afresh before reading, so the shot shows the state after the last step and
                // not the picture of an earlier frame.
                runtime.drawFrame();
                auto shot = runtime.renderer().readFrame();
                // With no golden folder shoot() answers true, so a script with shots can also
                // serve as a plain run-through.
                if (!shoot(s.text, shot, largest))
                    bad = true;
                // These checks look at the page and not at its pixels, so they count with or
                // without goldens, and also while goldens are being written.
                if (options_.page == "results")
                    for (const auto& fault : uigallery::resultsPageFaults()) {
                        std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, s.text.c_str(), fault.c_str());
                        bad = true;
                    }
            }
        }
        // On the map page the largest difference does not decide anything, so the worst shot's
        // count is printed next to its limit, 1536 pixels.
        if (!options_.golden.empty() && !options_.updateGolden) {
            if (options_.page == "map")
                std::printf("pixels beyond %d: %d, at most %d allowed\n", MAP_CHANNEL_TOLERANCE,
                            mostOutliers_, static_cast<int>(MAP_OUTLIER_SHARE * WIDTH * HEIGHT));
            else
                std::printf("largest difference: %d\n", largest);
        }
        return bad ? 1 : 0;
    }

    bool shoot(const std::string& name, const platform::render::PixelImage& shot, int& largest) {
        // Returns whether the shot passes, and raises `largest` and mostOutliers_ for the summary.
        // A picture of another size returns before either is touched.
        if (options_.golden.empty())
            return true;
        fs::path file = fs::path(options_.golden) / (name + ".png");
        std::string why;
        if (options_.updateGolden) {
            std::error_code ec;
            // The error code is left alone on purpose of the next call: if the folder could not be
            // made, savePng() fails and reports the path.
            fs::create_directories(file.parent_path(), ec);
            if (!shot.savePng(file.string(), &why)) {
                std::fprintf(stderr, "%s: cannot write %s: %s\n", PROGRAM, file.c_str(), why.c_str());
                return false;
            }
            std::printf("wrote %s\n", file.c_str());
            return true;
        }
        // A missing golden is a failure and not a silent pass, so a new shot has to be written
        // with --update-golden first.
        if (!fs::exists(file)) {
            std::fprintf(stderr, "%s: no golden %s (--update-golden writes it)\n", PROGRAM, file.c_str());
            return false;
        }
        auto golden = platform::render::PixelImage::loadPng(file.string(), &why);
        bool within = false;
        int outliers = 0;
        // Passing the counter is what switches compare() to the loose rule, so the other pages
        // pass null and keep the strict one.
        int diff = compare(shot, golden, within, options_.page == "map" ? &outliers : nullptr);
        if (diff < 0) {
            std::fprintf(stderr, "%s: %s: golden is %dx%d, shot is %dx%d\n", PROGRAM, name.c_str(),
                         golden.width, golden.height, shot.width, shot.height);
            return false;
        }
        largest = std::max(largest, diff);
        mostOutliers_ = std::max(mostOutliers_, outliers);
        std::printf("%s: largest difference %d%s\n", name.c_str(), diff,
                    within ? "" : " (beyond the tolerance)");
        return within;
    }

    // Puts the singletons back before the runtime is destroyed. The pages are disposed first,
    // while the managers and the stage they use are still there; then the managers are reset, the
    // stage is emptied and the loader is cleared. Pages that were not built are disposed as well,
    // so this needs no knowledge of which one was shown.
    void finish(platform::Stage& stage) {
        uigallery::disposeScenePage();
        uigallery::disposeEffectsPage();
        uigallery::disposeResultsPage();
        uigallery::disposeQuestsPage();
        uigallery::disposeHubPage();
        r51core::ui::ViewManager::instance().reset();
        assets::textures::MasterTextureManager::instance().reset();
        assets::utils::TimeWindowUtils::setStage(nullptr);
        r51core::managers::TooltipManager::instance().reset();
        backend::seams::SeamRegistry::instance().restoreDefaults();
        r51core::popups::PopupManager::instance().reset();
        stage.removeChildren();
        r51core::assets::AssetsLoaderManager::instance().reset();
        // Waits for file work still under way, because main() may delete the content folder as
        // soon as run() has returned.
        platform::FileStore::instance().waitForWorker();
        // Comes last, so code that still asks for the stage during the steps above finds it.
        r51core::device::StageReference::setStage(nullptr);
    }

    // Options and generator are held by reference, so both must outlive the gallery; in main()
    // they are locals declared before it.
    const Options& options_;
    fs::path content_;
    const contentgen::ContentGenerator& generator_;
    // The highest count over all shots of the run, not their sum, because the limit applies to
    // each shot by itself.
    int mostOutliers_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the following argument as the option's value and moves `i` past it; at the end of
        // the list it returns false and changes nothing. `a` stays bound to the option, so for
        // "--seed x" the message names "--seed".
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        bool ok = true;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--update-golden")
            o.updateGolden = true;
        else if (a == "--page")
            ok = value(o.page);
        else if (a == "--script")
            ok = value(o.script);
        else if (a == "--golden")
            ok = value(o.golden);
        else if (a == "--content")
            ok = value(o.content);
        else if (a == "--seed") {
            std::string n;
            // Digits only, since std::stoul would also take leading blanks and a sign: "-1" is
            // turned down here instead of becoming a huge seed.
            ok = value(n) && !n.empty() && n.find_first_not_of("0123456789") == std::string::npos;
            if (ok)
                o.seed = static_cast<std::uint32_t>(std::stoul(n));
        } else if (a == "--help" || a == "-h") {
            std::puts(usage().c_str());
            // Help ends the program at once with 0; arguments after it are not looked at.
            return 0;
        } else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "%s: bad argument %s\n%s\n", PROGRAM, a.c_str(), usage().c_str());
            // Exit code 2 stands for a wrong command line or script, 1 for a run that failed.
            return 2;
        }
    }
    // A missing --page ends here too, since the empty string is not in the list.
    if (std::find(PAGES.begin(), PAGES.end(), o.page) == PAGES.end()) {
        std::fprintf(stderr, "%s: unknown page \"%s\"\n%s\n", PROGRAM, o.page.c_str(), usage().c_str());
        return 2;
    }
    if (!o.headless && (!o.script.empty() || !o.golden.empty())) {
        // In the window the input is the user's and frames follow the wall clock.
        std::fprintf(stderr, "%s: --script and --golden need --headless\n", PROGRAM);
        return 2;
    }
    if (o.updateGolden && o.golden.empty()) {
        std::fprintf(stderr, "%s: --update-golden needs --golden DIR\n", PROGRAM);
        return 2;
    }
    std::vector<Step> steps;
    std::string error;
    // The script is read before any content is generated, so a mistake in it shows up at once and
    // leaves no folder behind.
    if (!o.script.empty()) {
        auto parsed = platform::desktop::InputScript::load(o.script, error);
        if (!parsed) {
            std::fprintf(stderr, "%s: %s\n", PROGRAM, error.c_str());
            return 2;
        }
        steps = std::move(*parsed);
    }

    // The pages' widgets ask the tutorial, the quests and the revisits through their statuses and
    // place the tutorial's arrows, which the game's table installs at its start by these rows; the
    // gallery builds no game root, so it installs them itself, for the process.
    for (const auto& wire :
         vess::wiring::joined({vess::wiring::tutorialStatusWires(), vess::wiring::questStatusWires()})) {
        wire.install();
    }

    fs::path content = o.content;
    // Decides who owns the folder: one made here is removed on both ways out, while one given with
    // --content is kept.
    bool temporary = content.empty();
    try {
        if (temporary) {
            // mkdtemp() replaces the six X in place, so the pattern has to be a writable string;
            // afterwards `pattern` holds the real path.
            std::string pattern = (fs::temp_directory_path() / "vess-uigallery-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr)
                throw std::runtime_error("cannot make a temporary folder");
            content = pattern;
        }
        // Generator and gallery work on the same object, because the map page asks it for the
        // kingdoms and buildings it has written.
        contentgen::ContentGenerator generator(o.seed);
        // The libraries of all pages are written whichever page is shown, so the content of a
        // folder depends on the seed and not on --page.
        std::vector<contentgen::ClipLibrarySpec> libraries = {
            contentgen::toolkitFixtureLibrary(), contentgen::toolkitButtonLibrary(),
            contentgen::tooltipLibrary("1x"),    contentgen::tooltipLibrary("2x"),
            contentgen::widgetArtLibrary(),      contentgen::sceneTilesLibrary(),
            contentgen::quadrantGridLibrary()};
        for (auto& lib : uigallery::sheetsPageLibraries())
            libraries.push_back(std::move(lib));
        for (auto& lib : uigallery::resultsPageLibraries())
            libraries.push_back(std::move(lib));
        for (auto& lib : uigallery::effectsPageLibraries())
            libraries.push_back(std::move(lib));
        // The quests and hub pages may name a library that is already in the list. Comparing by
        // file keeps the first one and avoids two entries for the same path.
        for (auto& lib : uigallery::questsPageLibraries())
            if (std::none_of(libraries.begin(), libraries.end(),
                             [&lib](const contentgen::ClipLibrarySpec& l) { return l.file == lib.file; }))
                libraries.push_back(std::move(lib));
        for (auto& lib : uigallery::hubPageLibraries())
            if (std::none_of(libraries.begin(), libraries.end(),
                             [&lib](const contentgen::ClipLibrarySpec& l) { return l.file == lib.file; }))
                libraries.push_back(std::move(lib));
        generator.setClipLibraries(std::move(libraries));
        generator.write(content);
        int rc = Gallery(o, content, generator).run(steps);
        // Removed after run() has returned, when the runtime is gone and the file worker has been
        // waited for. The overload with an error code does not throw, so a failed removal does not
        // alter `rc`.
        if (temporary) {
            std::error_code ec;
            fs::remove_all(content, ec);
        }
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, e.what());
        // If mkdtemp() itself failed, `content` is still empty and there is nothing to remove.
        if (temporary && !content.empty()) {
            std::error_code ec;
            fs::remove_all(content, ec);
        }
        return 1;
    }
}
