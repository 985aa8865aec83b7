// The popup shortcuts against the real popup queue, and "showCraft" against a recording workshop.
#include "vess/managers/cheats/PopupCheats.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/popups/PopupTestSupport.h"

namespace {

using namespace popuptest;
using vess::managers::cheats::PopupCheats;
using vess::viz::VIZCommandArgs;

// The name is what the tests read back from the stage. It can be chosen so that a second
// ShopPopup, such as "waiting", can be told from the first.
class ShopPopup : public NamedPopup {
public:
    explicit ShopPopup(ConstructionKey key, std::string name = "shop") : NamedPopup(key, std::move(name)) {}
};
// Derives from ShopPopup so that killing the base class has a subclass to reach.
class SaleShopPopup : public ShopPopup {
public:
    explicit SaleShopPopup(ConstructionKey key) : ShopPopup(key, "sale") {}
};
class MailPopup : public NamedPopup {
public:
    explicit MailPopup(ConstructionKey key) : NamedPopup(key, "mail") {}
};
// Known to the class registry only, as a popup that nobody declared to the shortcuts.
class LoosePopup : public NamedPopup {
public:
    explicit LoosePopup(ConstructionKey key) : NamedPopup(key, "loose") {}
};
// A registered class that is no popup, which separates the error for an unknown name from the one
// for a class that cannot be shown.
struct NotAPopup {};

// These full names begin with the package that show() puts in front of a short name, so
// "cheatstest::ShopPopup" and SHOP lead to the same class.
constexpr const char* SHOP = "com.tovrin.vess.cheatstest::ShopPopup";
constexpr const char* SALE = "com.tovrin.vess.cheatstest::SaleShopPopup";
constexpr const char* MAIL = "com.tovrin.vess.cheatstest::MailPopup";
constexpr const char* LOOSE = "com.tovrin.vess.cheatstest::LoosePopup";
constexpr const char* NOT_A_POPUP = "com.tovrin.vess.cheatstest::NotAPopup";

class PopupCheatsTest : public ::testing::Test, public PopupFixture {
protected:
    // Runs anew for each test of the fixture, while the class registry is a shared instance, so
    // declaring the same names repeatedly has to be accepted.
    PopupCheatsTest() {
        PopupCheats::declarePopupClass<ShopPopup>(SHOP);
        PopupCheats::declarePopupClass<SaleShopPopup>(SALE);
        PopupCheats::declarePopupClass<MailPopup>(MAIL);
        auto& registry = platform::ClassRegistry::instance();
        registry.registerClass<LoosePopup>(LOOSE, {});
        registry.registerClass<NotAPopup>(NOT_A_POPUP);
    }
    static std::string show(std::vector<std::string> args) { return PopupCheats::show(VIZCommandArgs(args)); }
    static void killClass(const std::string& name) { PopupCheats::killClass(VIZCommandArgs({name})); }
    // Of every staged popup, whether it is still there and not being killed.
    [[nodiscard]] std::vector<std::string> liveNames() const {
        std::vector<std::string> out;
        for (const auto& p : queue.stagedPopUps()) {
            // A killed popup can still be listed as staged, so counting staged popups alone would
            // not show what a kill has done.
            if (!p->markedForKill()) {
                out.push_back(RecordingTransition::nameOf(p));
            }
        }
        return out;
    }
};

TEST_F(PopupCheatsTest, ShowMakesTheNamedPopupAndPutsTheGamePackageInFrontOfAShortName) {
    struct Case {
        std::vector<std::string> args;
        const char* used;
        const char* name;
    };
    // The short name gets the game package in front and comes back as SHOP; the full name is found
    // as it stands and comes back unchanged. show() returns the name it used.
    for (const Case& c : {Case{{"cheatstest::ShopPopup"}, SHOP, "shop"}, Case{{SALE}, SALE, "sale"}}) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(show(c.args), c.used);
        ASSERT_EQ(queue.numStaged(), 1);
        EXPECT_EQ(RecordingTransition::nameOf(queue.stagedPopup()), c.name);
        EXPECT_TRUE(queue.stagedPopup()->usesOverlay());
        // Clearing the queue and initializing it again gives the next case an empty stage;
        // otherwise its popup would have to wait behind this one.
        queue.killAll();
        queue.initialize(layer, transition);
    }
}

// With a popup up, a second one waits in the queue unless the flag, an unsigned integer, is not 0.
TEST_F(PopupCheatsTest, TheBypassFlagStagesTheSecondPopupAtOnce) {
    struct Case {
        const char* flag;
        bool staged;
    };
    // The flag goes through a number conversion: "word" gives 0, "0.5" loses its fraction and
    // gives 0, and "-1" becomes a non-zero unsigned value, so it bypasses the queue just as "1"
    // does.
    for (const Case& c : {Case{nullptr, false}, Case{"0", false}, Case{"word", false}, Case{"1", true},
                          Case{"-1", true}, Case{"0.5", false}}) {
        SCOPED_TRACE(c.flag ? c.flag : "no flag");
        show({"cheatstest::MailPopup"});
        std::vector<std::string> args{"cheatstest::ShopPopup"};
        if (c.flag != nullptr) {
            args.emplace_back(c.flag);
        }
        show(args);
        // Two popups exist in each case, so the two counts add up to 2 and the flag decides only
        // where the second one is.
        EXPECT_EQ(queue.numStaged(), c.staged ? 2 : 1);
        EXPECT_EQ(queue.numQueued(), c.staged ? 0 : 1);
        queue.killAll();
        queue.initialize(layer, transition);
    }
}

// A name that is no class gives a ReferenceError, and a class that show() cannot make gives a
// TypeError. The unknown names are reported with the package in front, so the empty name appears
// as "com.tovrin.vess." with nothing after it.
TEST_F(PopupCheatsTest, ShowRefusesNamesThatAreNoClassOrNoPopupItCanMake) {
    struct Case {
        const char* name;
        const char* errorName;
        const char* message;
    };
    const Case cases[] = {
        {"cheatstest::Nothing", "ReferenceError",
         "Variable com.tovrin.vess.cheatstest::Nothing is not defined."},
        {"", "ReferenceError", "Variable com.tovrin.vess. is not defined."},
        {NOT_A_POPUP, "TypeError", "com.tovrin.vess.cheatstest::NotAPopup is not a popup that can be made"},
        {LOOSE, "TypeError", "com.tovrin.vess.cheatstest::LoosePopup is not a popup that can be made"},
        {"r51core.popups::Popup", "TypeError", "r51core.popups::Popup is not a popup that can be made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)show({c.name});
            // Reached only if show() returns normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.name(), c.errorName);
            EXPECT_EQ(e.message(), c.message);
        }
        // A refused name must leave the stage as it was, which is also why this loop needs no
        // clearing between its cases.
        EXPECT_EQ(queue.numStaged(), 0);
    }
}

TEST_F(PopupCheatsTest, KillClassKillsTheStagedPopupsOfTheClassAndItsSubclassesOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> left;
    };
    // Matching goes down the class tree and not up: SHOP takes shop and sale, while SALE leaves
    // shop standing. The popup base class takes all four, and a class that is no popup matches
    // nothing and raises no error.
    const Case cases[] = {
        {SHOP, {"mail", "loose"}},
        {SALE, {"shop", "mail", "loose"}},
        // An undeclared popup class matches its own instances.
        {LOOSE, {"shop", "sale", "mail"}},
        {"r51core.popups::Popup", {}},
        {NOT_A_POPUP, {"shop", "sale", "mail", "loose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({SHOP});
        // The flag "1" puts sale and mail on the stage beside shop, which gives the order shop,
        // sale, mail, loose that the expected lists follow.
        show({SALE, "1"});
        show({MAIL, "1"});
        // show() refuses LoosePopup because it was not declared, so it is handed to the queue
        // directly.
        queue.displayPopup(r51core::ui::UIComponent::create<LoosePopup>(), true, true);
        // A ShopPopup left waiting in the queue: it matches SHOP by class and still has to survive
        // the kill.
        auto waiting = r51core::ui::UIComponent::create<ShopPopup>("waiting");
        queue.displayPopup(waiting);
        ASSERT_EQ(queue.numStaged(), 4);
        ASSERT_TRUE(queue.isQueued(waiting));
        killClass(c.name);
        EXPECT_EQ(liveNames(), c.left);
        EXPECT_TRUE(queue.isQueued(waiting)) << "only staged popups are killed";
        queue.killAll();
        queue.initialize(layer, transition);
    }
}

// "killClass" takes the full name only, and "killAll" empties the stage and the queue.
TEST_F(PopupCheatsTest, KillClassNeedsAClassAndKillAllTakesEverything) {
    show({SHOP});
    try {
        // show() would accept this short name, but killClass() adds no package, so the look-up
        // fails and the staged shop stays.
        killClass("cheatstest::ShopPopup");
        ADD_FAILURE() << "no error";
    } catch (const platform::ReferenceError& e) {
        EXPECT_EQ(e.message(), "Variable cheatstest::ShopPopup is not defined.");
    }
    EXPECT_EQ(liveNames(), std::vector<std::string>{"shop"});

    // Shown without the flag, mail waits behind shop, so killAll() has both a staged and a queued
    // popup to remove.
    show({MAIL});
    ASSERT_EQ(queue.numQueued(), 1);
    PopupCheats::killAll();
    EXPECT_EQ(queue.numQueued(), 0);
    EXPECT_TRUE(liveNames().empty());
}

// What the workshop was asked, and the recipes it knows.
class RecordingWorkshop : public vess::managers::cheats::IWorkshop {
public:
    std::vector<std::string> calls;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> known =
        std::make_shared<backend::VO::CraftingRecipeBaseVO>();

    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const override {
        // The look-up is const in the interface but has to record its call. The cast is allowed
        // because the workshop object itself was not created const.
        const_cast<RecordingWorkshop*>(this)->calls.push_back("recipe " + craftType + "/" + craftKey);
        // One pair of type and key has a recipe; other pairs give null, like a key that no table
        // holds.
        return craftType == "kingdom_unlock" && craftKey == "lantern" ? known : nullptr;
    }
    void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                           const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) override {
        // Absent values are written out so that they show in the text: a missing view becomes
        // "(none)" and an empty type leaves "[]". The recipe is compared by pointer, so "known"
        // means the very object that the look-up returned.
        calls.push_back("show " + viewType.value_or("(none)") + " [" + craftType + "] " +
                        (recipe == known ? "known"
                         : recipe        ? "other"
                                         : "(none)"));
    }
};

TEST(PopupCheatsShowCraft, OpensTheWorkshopWithTheRecipeOfTheGivenTypeAndKey) {
    auto workshop = std::make_shared<RecordingWorkshop>();
    PopupCheats::setWorkshop(workshop);
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> calls;
    };
    // The arguments are view, type and key, and those left out are passed on as no view and an
    // empty type. With all three the look-up comes first and its result goes to the popup: lantern
    // gives "known", kite gives "(none)".
    const Case cases[] = {
        // No key: no look-up, and no recipe.
        {{}, {"show (none) [] (none)"}},
        {{"details_page_view"}, {"show details_page_view [] (none)"}},
        {{"details_page_view", "kingdom_unlock"}, {"show details_page_view [kingdom_unlock] (none)"}},
        {{"details_page_view", "kingdom_unlock", "lantern"},
         {"recipe kingdom_unlock/lantern", "show details_page_view [kingdom_unlock] known"}},
        // A key that no table holds still opens the page, without a recipe.
        {{"details_page_view", "kingdom_unlock", "kite"},
         {"recipe kingdom_unlock/kite", "show details_page_view [kingdom_unlock] (none)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
        workshop->calls.clear();
        PopupCheats::showCraft(VIZCommandArgs(c.args));
        EXPECT_EQ(workshop->calls, c.calls);
    }
    // The workshop is kept by PopupCheats beyond this test, so it is taken out again; the next
    // test depends on there being none.
    PopupCheats::setWorkshop(nullptr);
}

// Without a workshop handed in, the shortcut opens nothing and says so, instead of failing.
TEST(PopupCheatsShowCraft, WithoutAWorkshopOpensNothingAndSaysSo) {
    std::vector<std::string> traced;
    auto previous = platform::DebugOutput::setSink([&](std::string_view line) { traced.emplace_back(line); });
    PopupCheats::showCraft(VIZCommandArgs({"details_page_view", "kingdom_unlock", "lantern"}));
    PopupCheats::showCraft(VIZCommandArgs({}));
    // The sink writes into a local list, so the previous one is put back before that list goes out
    // of scope, and before the check below prints anything.
    platform::DebugOutput::setSink(std::move(previous));
    // The message names the view and the type but not the key, so "lantern" does not appear. With
    // no arguments the empty type leaves two spaces before "opens".
    EXPECT_EQ(traced, (std::vector<std::string>{
                          "PopupCheats: no workshop handed in; showCraft details_page_view kingdom_unlock "
                          "opens nothing",
                          "PopupCheats: no workshop handed in; showCraft (default view)  opens nothing"}));
}

} // namespace
