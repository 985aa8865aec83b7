/*
 * Builds one effects page at a time into the file-level `state` and takes it down again.
 * buildEffectsPage sets up the layers and then fills the state for the page's name. The "glows"
 * page also changes process-wide managers and the text provider, and disposeEffectsPage uses what
 * the state recorded to undo that. The "intro" page is carried on by main-loop tasks that read
 * `state`, so disposal cancels them before the state goes. A page has to be disposed before the
 * next is built, because building replaces the state.
 */
#include "EffectsPage.h"

#include <map>
#include <optional>
#include <string>

#include "AssetFiles.h"
#include "ContextMenuArt.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/TutorialProgress.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/StepsVO.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/stage3DEffects/CraftKingdomObjectEffect.h"
#include "vess/ui/stage3DEffects/InklingIntroEffect.h"
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"
#include "vess/ui/tiles/PlaySceneTile.h"

namespace uigallery {

namespace {

using vess::ui::stage3DEffects::CraftKingdomObjectEffect;
using vess::ui::stage3DEffects::InklingIntroEffect;
using vess::ui::stage3DEffects::SceneUnlockGlowAnimation;

// The page's tiles glow as the quests make them: a tutorial plays for the quest whose two tasks
// point at the gold and the tutorial tile (the two filters are one), none at the third.
struct PageQuests {
    // The scene names double as key stems: seedPageQuests adds "_task" and the titles' table adds
    // "_title", so the gold scene gives "gallery_gold_scene_task" and "gallery_gold_scene_title".
    // QUEST is both the quest's key and its tutorial's key.
    static constexpr const char* GOLD = "gallery_gold_scene";
    static constexpr const char* TUTORIAL = "gallery_tutorial_scene";
    static constexpr const char* QUEST = "gallery_glow_quest";
};

class NoStaticFiles final : public vess::managers::util::IStaticDataFileLoader {
public:
    // Calls neither callback, so a requested file stays pending; the tables this page needs are
    // put in by hand.
    void load(const std::string&, int, Loaded, Failed) override {}
};

// The quest manager on the page's one quest, as a start leaves it.
void seedPageQuests() {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    // Static data that is already there is kept and just has two of its tables replaced. Otherwise
    // initialize has to run first, as `put` dereferences staticData().
    if (registry.staticData() == nullptr) {
        registry.setLoader(std::make_shared<NoStaticFiles>());
        registry.initialize([] {});
    }
    // Replaces the whole table of `type` and then tells its listeners, in that order, so that a
    // listener reading the table finds the new rows.
    auto put = [&registry](const std::string& type,
                           const std::vector<vess::managers::VessXmlStaticDataManager::Record>& rows) {
        auto list =
            std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>(rows.begin(), rows.end());
        (*registry.staticData())[type] = list;
        registry.callListeners(type);
    };
    std::vector<vess::managers::VessXmlStaticDataManager::Record> tasks;
    platform::amf::Value userQuests = platform::amf::Value::array();
    // Each scene gets two matching records: the static task and the player's progress on it,
    // joined by the task key. A count of 0 against a threshold of 1 leaves the task undone.
    for (const char* scene : {PageQuests::GOLD, PageQuests::TUTORIAL}) {
        auto task = std::make_shared<backend::VO::QuestTypeVO>();
        task->key = std::string(scene) + "_task";
        task->quest_category = "play_scene";
        task->category_specific_data = scene;
        task->threshold = 1;
        tasks.push_back(task);
        platform::amf::Value user = platform::amf::Value::object();
        user.set("quest_type_key", platform::amf::Value(std::string(scene) + "_task"));
        user.set("macro_quest_type_key", platform::amf::Value(PageQuests::QUEST));
        user.set("count", platform::amf::Value(0.0));
        user.set("status", platform::amf::Value(1.0));
        userQuests.push(user);
    }
    auto quest = std::make_shared<backend::VO::VessMacroQuestTypeVO>();
    quest->key = PageQuests::QUEST;
    quest->kingdom = "gallery";
    quest->type = "normal";
    // The comma-separated list has to spell the task keys exactly as the loop above built them:
    // "gallery_gold_scene_task,gallery_tutorial_scene_task".
    quest->quest_type_keys = std::string(PageQuests::GOLD) + "_task," + PageQuests::TUTORIAL + "_task";
    put("QuestTypeVO", tasks);
    put("VessMacroQuestTypeVO", {quest});
    auto& quests = vess::quests::managers::QuestManager::instance();
    // The static tables are in place before the manager starts, and the player's records come
    // last, since they refer to the keys of both tables.
    quests.initialize();
    platform::amf::Value info = platform::amf::Value::object();
    info.set("userQuestVOList", userQuests);
    quests.applyUserQuestInfo(info);
}

// Everything the current page owns; a null `state` means that no page is up. Fields belonging to
// other pages stay empty, which is why disposal tests them one by one.
struct State {
    std::vector<std::shared_ptr<vess::ui::PlaySceneTile>> tiles;
    std::shared_ptr<CraftKingdomObjectEffect> craft;
    std::vector<std::shared_ptr<SceneUnlockGlowAnimation>> glows;
    std::shared_ptr<InklingIntroEffect> intro;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot;
    // The one main-loop task that is waiting, or 0. Its callbacks clear it first, so that disposal
    // does not cancel a task that has already run.
    platform::MainLoop::TaskId poll = 0;
    // The scene titles' lookup before the page's own.
    std::optional<backend::VO::TextLookup::Provider> previousTexts;
    // The "glows" page seeded the quests and put in its tutorial.
    bool seededQuests = false;
};
std::unique_ptr<State> state;

// The crafted item: a framed disc on a transparent square, 64 x 64.
std::shared_ptr<platform::BitmapData> itemPicture() {
    auto item = std::make_shared<platform::BitmapData>(64, 64, true, 0x00000000);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squared distances from the centre avoid a square root. The pixel (57, 32) has dx 25
            // and d 625, which is between 22 * 22 = 484 and 28 * 28 = 784, so it gets the rim's
            // colour; beyond 784 the pixel stays transparent.
            const int dx = x - 32, dy = y - 32;
            const int d = dx * dx + dy * dy;
            if (d < 28 * 28)
                item->setPixel32(x, y, d < 22 * 22 ? 0xFFE0A030 : 0xFF7A4A10);
        }
    return item;
}

// A scene tile of the generated context-menu art asking for the quest glow of `name`. A themed
// scene is unlocked whatever the player's unlocks say, so it needs no unlock data.
std::shared_ptr<vess::ui::PlaySceneTile> glowingTile(const std::string& name, double x, double y) {
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = name;
    scene->kind = "regular";
    scene->theme = "gallery";
    vess::ui::PlaySceneTileData data;
    data.sceneVO = scene;
    auto tile = r51core::assets::WaitingForAssetsSprite::create<vess::ui::PlaySceneTile>(data);
    tile->render(platform::amf::Value(name));
    tile->setX(x);
    tile->setY(y);
    return tile;
}

// Looks again every 100 ms until the effect has a display object, then places it, starts its
// entrance and sets the timer for its exit. One task waits at a time, so the single `poll` id is
// enough to stop the sequence at any stage. The callbacks use `state` without testing it and rely
// on disposal having cancelled them.
void pollForIntro() {
    state->poll = platform::MainLoop::instance().callAfter(100, [] {
        state->poll = 0;
        if (!state->intro || !state->intro->display()) {
            pollForIntro();
            return;
        }
        // The conversation's own view holds the character, as the tutorial's popup does.
        state->gpuRoot->addChild(state->intro->display());
        // Its own place is its x; it stands on the panel's top edge.
        state->intro->display()->setY(190);
        state->intro->showAnimation();
        // Leaves after four seconds of idling.
        state->poll = platform::MainLoop::instance().callAfter(4000, [] {
            state->poll = 0;
            state->intro->hideAnimation();
        });
    });
}

} // namespace

const std::vector<std::string>& effectsPages() {
    static const std::vector<std::string> pages = {"craft", "glows", "intro"};
    return pages;
}

std::vector<contentgen::ClipLibrarySpec> effectsPageLibraries() {
    using vess::datatypes::VessAssetDescriptorEnum;
    std::vector<contentgen::ClipLibrarySpec> out = {contentgen::contextMenuLibrary()};
    const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
    const std::string file = contentgen::contentPath(VessAssetDescriptorEnum::alert()->assetID());
    // The alert's library may be listed with or without its extension: a path p matches both p and
    // p.clip.
    for (const auto& lib : files.libraries)
        if (lib.spec.file == file || lib.spec.file == file + ".clip")
            out.push_back(lib.spec);
    return out;
}

void buildEffectsPage(const std::string& page, const std::shared_ptr<platform::Sprite>& root,
                      const std::shared_ptr<platform::gpu::Sprite>& gpuRoot) {
    // The layers are set up before any branch creates an effect, because the effects are drawn on
    // them.
    state = std::make_unique<State>();
    state->gpuRoot = gpuRoot;
    vess::ui::LayerEnum::initialize(nullptr);
    vess::ui::LayerEnum::initializeStage3D(gpuRoot);
    vess::ui::LayerEnum::stackLayers(root, gpuRoot);

    // A name that matches no branch leaves a page with layers and nothing on them.
    if (page == "craft") {
        // The same ink character and sound on every run, so that the pictures repeat.
        platform::Random::instance().seed(46);
        state->craft = CraftKingdomObjectEffect::create(itemPicture(), "dyecut");
    } else if (page == "glows") {
        gallerysupport::setReturningPlayersTutorialProgress();
        seedPageQuests();
        // Tells disposal to end the tutorial and reset the quest manager, which the other two
        // pages leave alone.
        state->seededQuests = true;
        // The page's quest has its tutorial playing: one step that waits until the page goes.
        auto& tutorial = vess::tutorial::TutorialManager::instance();
        // The handler returns without reporting the step as done, so the tutorial is still running
        // when the tiles are built. The step type has to be in the table under the same name that
        // the definition below uses.
        tutorial.stepTable().add("gallery_wait",
                                 [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto definitions = std::make_shared<vess::tutorial::TutorialXmlParser>();
        // The tutorial's key equals the quest's key, which is also what the launch is asked for.
        // The definitions have to be taken before that launch.
        definitions->parse(platform::Xml::parse(std::string("<tutorials><t key=\"") + PageQuests::QUEST +
                                                "\"><s><type>gallery_wait</type></s></t></tutorials>"));
        tutorial.takeDefinitions(definitions);
        (void)tutorial.tryLaunchingTutorial(PageQuests::QUEST);
        // setProvider hands back the provider it replaces. The optional tells "nothing was
        // replaced" apart from "an empty provider was replaced", so disposal can put back even an
        // empty one.
        state->previousTexts =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string&) {
                static const std::map<std::string, std::string> titles = {
                    {std::string(PageQuests::GOLD) + "_title", "Golden Quest"},
                    {std::string(PageQuests::TUTORIAL) + "_title", "Tutorial Step"},
                    {"gallery_plain_scene_title", "No Quest"}};
                const auto it = titles.find(key);
                // An unknown key is shown as itself, which makes a missing title visible on the
                // page.
                return it == titles.end() ? key : it->second;
            });
        // The third scene is in none of the seeded tasks, so its tile stands beside the other two
        // for comparison. The tiles are 190 apart.
        for (const auto& [name, x] : {std::pair<const char*, double>{PageQuests::GOLD, 60},
                                      std::pair<const char*, double>{PageQuests::TUTORIAL, 250},
                                      std::pair<const char*, double>{"gallery_plain_scene", 440}}) {
            auto tile = glowingTile(name, x, 40);
            root->addChild(tile);
            state->tiles.push_back(tile);
        }
        for (const auto& [x, y] : {std::pair<double, double>{145, 360}, {320, 380}, {495, 360}})
            state->glows.push_back(SceneUnlockGlowAnimation::create(x, y));
    } else if (page == "intro") {
        auto panel = std::make_shared<platform::Sprite>();
        panel->graphics()->beginFill(0xF0E6C8);
        panel->graphics()->drawRect(40, 300, 420, 140);
        panel->graphics()->endFill();
        root->addChild(panel);
        state->intro = InklingIntroEffect::create();
        // The display object may not exist yet when create returns, so the polling task adds it
        // later.
        pollForIntro();
    }
}

bool effectsPageReady() {
    // The tests run left to right, so `state` is known to exist before `craft` is read. The
    // "glows" and "intro" pages count as ready from the first call, even while the intro is still
    // being polled for.
    return !state || !state->craft || state->craft->started();
}

void disposeEffectsPage() {
    if (!state)
        return;
    // The waiting task goes first, as its callback would otherwise run on a state that is gone.
    // Calling this function again does nothing.
    if (state->poll != 0)
        platform::MainLoop::instance().cancel(state->poll);
    for (const auto& tile : state->tiles)
        tile->dispose();
    if (state->craft)
        state->craft->dispose();
    for (const auto& glow : state->glows)
        glow->dispose();
    if (state->intro)
        state->intro->dispose();
    // The tutorial is ended before the quest it was launched for is cleared.
    if (state->seededQuests) {
        vess::tutorial::TutorialManager::instance().endTutorial();
        vess::quests::managers::QuestManager::instance().reset();
    }
    // Comes after the tiles are disposed, so the page's titles stay available for as long as its
    // tiles do.
    if (state->previousTexts)
        backend::VO::TextLookup::setProvider(*state->previousTexts);
    state.reset();
}

} // namespace uigallery
