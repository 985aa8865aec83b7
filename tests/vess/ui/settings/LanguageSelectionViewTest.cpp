// The language page on generated art: its ten tiles, the tick, and what a tap sends.
#include "vess/ui/settings/LanguageSelectionView.h"

#include <memory>
#include <string>
#include <vector>

#include "SettingsArtFixture.h"
#include "platform/display/Sprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/settings/LanguageTile.h"
#include "vess/ui/settings/LocaleChangeRequest.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using namespace vess::ui::settings;

// Opens the real page on generated art with no server behind it. What a tap sends is therefore
// read from the state of the request singleton, which is reset before and after each test.
class LanguageSelectionViewTest : public settingstest::SettingsArtFixture {
protected:
    void SetUp() override {
        SettingsArtFixture::SetUp();
        serveSettingsArt();
        LocaleChangeRequest::instance().reset();
    }
    void TearDown() override {
        LocaleChangeRequest::instance().reset();
        SettingsArtFixture::TearDown();
    }
    // Sets the running locale before the page is created, so the page finds it from the start. The
    // first pump brings the art; the frames then run the deferred calls and layouts that build the
    // tiles, and until then the list would be empty.
    std::shared_ptr<LanguageSelectionView> open(const std::string& running) {
        setAppLocale(running);
        auto page = WaitingForAssetsSprite::create<LanguageSelectionView>();
        page->setSize(900, 600);
        pump();
        frame();
        frame();
        return page;
    }
    // Returns the tiles in the sheet's order, or an empty list while there is no sheet. A tile of
    // another type becomes a null entry rather than being left out, so the positions still match
    // the locales.
    static std::vector<std::shared_ptr<LanguageTile>> tiles(const LanguageSelectionView& page) {
        std::vector<std::shared_ptr<LanguageTile>> out;
        if (page.sheet()) {
            for (const auto& t : page.sheet()->renderedTiles()) {
                out.push_back(std::dynamic_pointer_cast<LanguageTile>(t));
            }
        }
        return out;
    }
};

TEST_F(LanguageSelectionViewTest, OffersTheTenLocalesInCodeOrderTwoARow) {
    const std::vector<std::string> expected = {"de_de", "en_us", "es_la", "fr_fr", "it_it",
                                               "ja_jp", "ko_kr", "pt_br", "ru_ru", "zh_tw"};
    std::vector<std::string> records;
    for (const auto& r : LanguageSelectionView::getLanguageData()) {
        records.push_back(r.data.asString());
    }
    EXPECT_EQ(records, expected);

    auto page = open("en_us");
    const auto list = tiles(*page);
    // Fatal on purpose: the loop below uses one index for the tiles, the locales and the names.
    ASSERT_EQ(list.size(), 10u);
    struct Name {
        const char* text;
        const char* font;
    };
    // In the same order as the expected locales, so index 5 pairs ja_jp with its Japanese name and
    // font. Each language is written in its own script, and the scripts need different fonts.
    const Name names[] = {{"DEUTSCH", "Museo Slab 500"},   {"ENGLISH", "Museo Slab 500"},
                          {"ESPAÑOL", "Museo Slab 500"},   {"FRANÇAIS", "Museo Slab 500"},
                          {"ITALIANO", "Museo Slab 500"},  {"日本語", "Noto Sans CJK JP"},
                          {"한국어", "Noto Sans CJK KR"},  {"PORTUGUÊS", "Museo Slab 500"},
                          {"РУССКИЙ", "Arial Unicode MS"}, {"中文", "Noto Sans CJK TC"}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        ASSERT_TRUE(list[i]);
        EXPECT_EQ(list[i]->locale(), expected[i]);
        ASSERT_TRUE(list[i]->nameField());
        EXPECT_EQ(list[i]->nameField()->text(), names[i].text);
        EXPECT_EQ(LanguageTile::fontForLocale(expected[i]), names[i].font);
        // Column i mod 2, row i div 2.
        if (i >= 2) {
            // Neighbours are compared instead of fixed coordinates. Tile 5, for example, is in
            // column 1 and row 2: it shares its x with tile 3 and lies below it, and shares its y
            // with tile 4 and lies to its right.
            EXPECT_DOUBLE_EQ(list[i]->x(), list[i - 2]->x());
            EXPECT_GT(list[i]->y(), list[i - 2]->y());
        }
        if (i % 2 == 1) {
            EXPECT_GT(list[i]->x(), list[i - 1]->x());
            EXPECT_DOUBLE_EQ(list[i]->y(), list[i - 1]->y());
        }
    }
    EXPECT_TRUE(list[1]->checkmark()) << "English runs";
}

TEST_F(LanguageSelectionViewTest, TheTickMovesToTheTappedTileAndTheCallGoesOut) {
    auto page = open("fr_fr");
    auto list = tiles(*page);
    ASSERT_EQ(list.size(), 10u);
    // Writes one character per tile, so a single comparison checks both the place of the tick and
    // the look that goes with it. 'T' is ticked, opaque and closed to the mouse; '.' is unticked,
    // faded and open to it. '?' and '!' mark a ticked or an unticked tile whose alpha or mouse
    // flag does not fit.
    auto state = [&] {
        std::string s;
        for (const auto& t : list) {
            s += t->checkmark()
                     ? (t->alpha() == 1 && !t->mouseEnabled() ? 'T' : '?')
                     : (t->alpha() == LanguageTile::UNTICKED_ALPHA && t->mouseEnabled() ? '.' : '!');
        }
        return s;
    };
    // fr_fr is the fourth locale, so the tick stands at index 3.
    EXPECT_EQ(state(), "...T......");

    // The ticked tile ignores taps.
    tap(list[3]);
    // The click is dispatched straight at the tile, with no hit test in between; the request
    // staying at None shows that nothing was sent.
    EXPECT_EQ(LocaleChangeRequest::instance().state(), LocaleChangeRequest::State::None);

    tap(list[0]); // Deutsch
    EXPECT_EQ(state(), "T.........");
    EXPECT_EQ(page->chosenLocale(), std::optional<std::string>("de_de"));
    EXPECT_EQ(LocaleChangeRequest::instance().state(), LocaleChangeRequest::State::Pending);
    EXPECT_EQ(LocaleChangeRequest::instance().locale(), "de_de");

    tap(list[3]); // back to the running language
    EXPECT_EQ(state(), "...T......");
    EXPECT_EQ(page->chosenLocale(), std::optional<std::string>("fr_fr"));
    // Going back is sent as well, not just dropped: the server may already have kept de_de from
    // the earlier call, so the request has to carry the running language again.
    EXPECT_EQ(LocaleChangeRequest::instance().locale(), "fr_fr");
}

// No tile matches nl_nl, so none gets the tick, and with it none is closed to taps.
TEST_F(LanguageSelectionViewTest, ARunningLocaleOutsideTheTenLeavesEveryTileTappable) {
    auto page = open("nl_nl");
    for (const auto& t : tiles(*page)) {
        EXPECT_FALSE(t->checkmark()) << t->locale();
        EXPECT_TRUE(t->mouseEnabled()) << t->locale();
    }
}

} // namespace
