/*
 * Encodes clip libraries to bytes and checks how they are read, loaded and played. sampleLibrary()
 * describes a good file, encode() turns it into bytes, and load() runs them through a
 * ClipLibraryLoader while VirtualTime gives it its passes. The tests reach exported symbols
 * through the loaded root's ClassDomain and move timelines with gotoAndStop(). Damaged files
 * mostly go straight to ClipLibraryReader, whose error carries a code and a byte offset. The
 * application domain and the text field factory outlive a single load, so steps that touch them
 * depend on their order.
 */
#include "platform/media/ClipLibrary.h"

#include <gtest/gtest.h>

#include "ClipLibraryFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/media/ClassDomain.h"
#include "platform/media/ClipLibraryLoader.h"
#include "platform/media/ClipLibraryReader.h"
#include "platform/media/ClipTextFields.h"
#include "platform/text/TextField.h"
#include "support/VirtualTime.h"

namespace {

using namespace platform::media;
using cliptest::Library;
using cliptest::Placement;
using cliptest::Symbol;
using Code = ClipLibraryError::Code;

// A small library: the root has an empty frame 1, the labelled frames "badge" (2) and "meter"
// (3 to 4), and a strip of frames 2 to 3 under one instance name. The badge holds a bitmap, a
// shape and a text field; the meter is a nested timeline that stops, with labels of its own; the
// spinner plays.
Library sampleLibrary() {
    Library lib;
    lib.pictures = {cliptest::PNG_1X1};
    Symbol root;
    root.frames = 4;
    root.labels = {{2, "badge"}, {3, "meter"}};
    // Placement order is also child order: in frame 2 the badge is child 0 and the strip follows
    // it. The last two numbers are the first and last frame, both included.
    root.placements = {Placement::clip(1, "badge", 2, 2), Placement::clip(2, "meter", 3, 4),
                       Placement::shape("strip")};
    root.placements[2].first = 2;
    root.placements[2].last = 3;
    Symbol badge;
    badge.placements = {Placement::bitmap(0, "art"), Placement::shape("frame"),
                        Placement::textField("caption", "Badge")};
    badge.placements[0].x = 5;
    Symbol meter;
    meter.frames = 3;
    meter.labels = {{1, "empty"}, {3, "full"}};
    meter.placements = {Placement::clip(3, "needle", 1, 3)};
    Symbol spinner;
    spinner.flags = 1;
    spinner.frames = 2;
    // Symbols are referred to by their index in this list: root 0, badge 1, meter 2, spinner 3.
    // The numbers given to Placement::clip() and in the exports have to follow a change of order.
    lib.symbols = {root, badge, meter, spinner};
    lib.exports = {{"Badge", 1}, {"Meter", 2}};
    return lib;
}

struct Loaded {
    std::shared_ptr<ClipLibraryRoot> root;
    std::vector<std::string> order;
    std::string error;
    // Truncated is also what stands here when no error came, so read it only if order holds
    // "error".
    Code code = Code::Truncated;
};

// Starts a load, checks that no callback fires inside the call, then gives the loader five passes
// to report. With a null domain the loader puts the classes in a new child of the application's
// domain.
Loaded load(testsupport::VirtualTime& time, ClipLibraryLoader& loader, const std::vector<std::uint8_t>& bytes,
            std::shared_ptr<ClassDomain> domain = nullptr) {
    Loaded out;
    auto* o = &out;
    loader.load(std::make_shared<const std::vector<std::uint8_t>>(bytes), "http://cdn.test/lib.clip",
                {[o](const std::shared_ptr<ClipLibraryRoot>&) { o->order.push_back("init"); },
                 [o](const std::shared_ptr<ClipLibraryRoot>& r) {
                     o->order.push_back("complete");
                     o->root = r;
                 },
                 [o](const ClipLibraryError& e) {
                     o->order.push_back("error");
                     o->error = e.what();
                     o->code = e.code();
                 }},
                std::move(domain));
    EXPECT_TRUE(out.order.empty()); // never inside load()
    for (int i = 0; i < 5; ++i) {
        time.advance(0);
    }
    return out;
}

TEST(ClipLibraryLoaderTest, InitThenCompleteOnLaterPassesWithTheClassesInAChildDomain) {
    testsupport::VirtualTime time;
    ClipLibraryLoader loader;
    auto out = load(time, loader, sampleLibrary().encode());
    ASSERT_EQ(out.order, (std::vector<std::string>{"init", "complete"})) << out.error;
    ASSERT_TRUE(out.root);
    EXPECT_EQ(loader.content(), out.root);
    EXPECT_EQ(out.root->url(), "http://cdn.test/lib.clip");
    EXPECT_EQ(out.root->currentFrame(), 1);
    EXPECT_FALSE(out.root->isPlaying());
    EXPECT_EQ(out.root->numChildren(), 0);
    EXPECT_EQ(out.root->library()->exportedNames(), (std::vector<std::string>{"Badge", "Meter"}));

    // A library's classes stay in its own domain, below the application's.
    const auto& domain = out.root->domain();
    EXPECT_EQ(domain->parent(), ClassDomain::application());
    // This has to come before the second load below, which defines the library's classes in the
    // application domain itself.
    EXPECT_FALSE(ClassDomain::application()->hasDefinition("Badge"));
    auto badge = domain->getDefinition("Badge");
    ASSERT_TRUE(badge);
    auto a = badge->newInstance();
    auto b = badge->newInstance();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(domain->getDefinition("Root"));

    // Named domain: the application's own, as on iOS.
    ClipLibraryLoader second;
    auto intoApp = load(time, second, sampleLibrary().encode(), ClassDomain::application());
    ASSERT_TRUE(intoApp.root);
    EXPECT_TRUE(ClassDomain::application()->hasDefinition("Meter"));
}

TEST(ClipLibraryTest, PlacementsLiveWithinTheirSpanAndAreMadeAnewOnReEntry) {
    testsupport::VirtualTime time;
    ClipLibraryLoader loader;
    auto root = load(time, loader, sampleLibrary().encode()).root;
    ASSERT_TRUE(root);

    root->gotoAndStop("badge");
    ASSERT_EQ(root->numChildren(), 2);
    // Holding the old pointers keeps the old objects alive, so a later instance cannot reuse their
    // address and the EXPECT_NE checks compare different objects.
    auto first = root->getChildAt(0);
    EXPECT_EQ(first->name(), "badge");
    auto strip = root->getChildByName("strip");
    ASSERT_TRUE(strip);

    // Frame 3 keeps the strip (its span goes on) and takes the badge off.
    root->gotoAndStop(3);
    EXPECT_EQ(root->getChildByName("strip"), strip);
    EXPECT_FALSE(root->getChildByName("badge"));
    EXPECT_TRUE(root->getChildByName("meter"));
    root->gotoAndStop(4);
    EXPECT_FALSE(root->getChildByName("strip"));

    // Taken off by code, then the frame is entered again: a fresh instance.
    root->gotoAndStop("badge");
    auto second = root->getChildByName("badge");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(root->getChildByName("strip"), strip);
    root->removeChild(second.get());
    // Going to frame 1 ends the spans, so the next jump enters frame 2 afresh. It also shows that
    // leaving copes with a child that code has already removed.
    root->gotoAndStop(1);
    EXPECT_EQ(root->numChildren(), 0);
    root->gotoAndStop("badge");
    auto third = root->getChildByName("badge");
    ASSERT_TRUE(third);
    EXPECT_NE(third, second);
}

TEST(ClipLibraryTest, SymbolsCarryTheirPlacementsAndNestedTimelines) {
    testsupport::VirtualTime time;
    ClipLibraryLoader loader;
    auto root = load(time, loader, sampleLibrary().encode()).root;
    ASSERT_TRUE(root);
    auto& domain = *root->domain();

    auto badge = std::dynamic_pointer_cast<platform::MovieClip>(domain.getDefinition("Badge")->newInstance());
    ASSERT_TRUE(badge);
    ASSERT_EQ(badge->numChildren(), 3);
    auto art = std::dynamic_pointer_cast<platform::Bitmap>(badge->getChildAt(0));
    ASSERT_TRUE(art);
    EXPECT_EQ(art->name(), "art");
    EXPECT_DOUBLE_EQ(art->x(), 5);
    EXPECT_EQ(art->bitmapData()->width(), 1);
    auto other = std::dynamic_pointer_cast<platform::MovieClip>(domain.getDefinition("Badge")->newInstance());
    // One picture, shared by every bitmap that shows it.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Bitmap>(other->getChildAt(0))->bitmapData(),
              art->bitmapData());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(badge->getChildAt(1)));
    // The display list's text field, with the record's text and format.
    auto caption = std::dynamic_pointer_cast<platform::TextField>(badge->getChildAt(2));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->name(), "caption");
    EXPECT_EQ(caption->text(), "Badge");
    // sampleLibrary() sets neither the font nor the width of 100; both come from what the
    // fixture's textField() fills in.
    EXPECT_EQ(caption->defaultTextFormat().font, "Museo Slab 500");
    EXPECT_DOUBLE_EQ(caption->width(), 100);

    // The meter stops on its first frame and has its own labels; its needle plays.
    auto meter = std::dynamic_pointer_cast<platform::MovieClip>(domain.getDefinition("Meter")->newInstance());
    ASSERT_TRUE(meter);
    EXPECT_FALSE(meter->isPlaying());
    EXPECT_EQ(meter->currentLabel(), "empty");
    meter->gotoAndStop("full");
    EXPECT_EQ(meter->currentFrame(), 3);
    auto needle = std::dynamic_pointer_cast<platform::MovieClip>(meter->getChildByName("needle"));
    ASSERT_TRUE(needle);
    EXPECT_TRUE(needle->isPlaying());
    platform::MovieClip::advancePlaying(); // a clip first advances in the frame after the one it is made in
    platform::MovieClip::advancePlaying();
    // Two calls make one step: the first leaves the needle on frame 1, the second moves it to 2.
    // The stopped meter around it stays on 3.
    EXPECT_EQ(needle->currentFrame(), 2);
    EXPECT_EQ(meter->currentFrame(), 3);
}

TEST(ClipLibraryTest, TextFieldPlacementsGoThroughTheRegisteredFactory) {
    // The default keeps a box that does not start at the origin in a holder at its offset.
    ClipTextFieldRecord offset;
    offset.x = 4;
    offset.y = 6;
    offset.width = 50;
    offset.text = "x";
    // Has to run before setFactory() below, since it checks what the default factory makes.
    auto holder = std::dynamic_pointer_cast<platform::Sprite>(ClipTextFields::make(offset));
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), 1);
    auto inner = std::dynamic_pointer_cast<platform::TextField>(holder->getChildAt(0));
    ASSERT_TRUE(inner);
    EXPECT_DOUBLE_EQ(inner->x(), 4);
    EXPECT_DOUBLE_EQ(inner->y(), 6);

    testsupport::VirtualTime time;
    std::vector<ClipTextFieldRecord> made;
    (void)ClipTextFields::setFactory([&](const ClipTextFieldRecord& r) {
        // The copy lets the checks below read the record after the factory has returned. Returning
        // a Shape makes it visible by type that the factory's result was used.
        made.push_back(r);
        return std::make_shared<platform::Shape>();
    });
    Library lib = sampleLibrary();
    // Symbol 1 is the badge and placement 2 its caption, by the order in sampleLibrary().
    auto& caption = lib.symbols[1].placements[2];
    caption.boxWidth = 80;
    caption.size = 18;
    caption.colour = 0x00FF8800;
    caption.align = 1;
    ClipLibraryLoader loader;
    auto root = load(time, loader, lib.encode()).root;
    ASSERT_TRUE(root);
    auto badge =
        std::dynamic_pointer_cast<platform::MovieClip>(root->domain()->getDefinition("Badge")->newInstance());
    // The root rests on its empty first frame, so loading it makes no caption; the single record
    // comes from newInstance() above.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].name, "caption");
    EXPECT_EQ(made[0].text, "Badge");
    EXPECT_EQ(made[0].fontFamily, "Museo Slab 500");
    EXPECT_DOUBLE_EQ(made[0].width, 80);
    EXPECT_DOUBLE_EQ(made[0].size, 18);
    EXPECT_EQ(made[0].colour, 0xFF8800u);
    EXPECT_EQ(made[0].align, ClipTextFieldRecord::Align::Center);
    // The factory sets no name, so finding the Shape as "caption" shows that the placement's name
    // is put on the object it returned.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(badge->getChildByName("caption")));
}

// Works on a copy, so the caller's bytes stay whole. An n above the size would pad with zeros
// instead of cutting.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> b, std::size_t n) {
    b.resize(n);
    return b;
}

// A case is a library with a fault, plus the code and byte offset the reader has to report. The
// offsets come from encode(&at) or are counted by hand from a record start found there.
TEST(ClipLibraryReaderTest, RefusesHostileFilesWithTheCodeAndOffset) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Code code;
        std::size_t offset;
    };
    std::vector<Case> cases;
    // Holds the positions from the latest encode(&at). Some cases below change a record without
    // refreshing it, which works because a record's start does not depend on what is inside or
    // after it.
    cliptest::Offsets at;

    // The smallest library: one empty symbol as its root.
    Library minimal;
    minimal.symbols = {Symbol{}};
    auto small = minimal.encode(&at);
    // The unchanged bytes must be accepted, or the refusals of their variants below would prove
    // nothing.
    ASSERT_NO_THROW((void)ClipLibraryReader::read(small));
    cases.push_back({"empty file", {}, Code::Truncated, 0});
    // Two of the count's four bytes are left. A number cut short is reported at its first byte,
    // not at the end of the file; likewise the next case ends at 10 but reports the field at 8.
    cases.push_back({"cut in the export count", cut(small, at.exports + 2), Code::Truncated, at.exports});
    cases.push_back({"cut in the header", cut(small, 10), Code::Truncated, 8});
    {
        auto b = small;
        b[0] = 'X';
        cases.push_back({"magic", b, Code::BadHeader, 0});
        b = small;
        b[4] = 2;
        cases.push_back({"version 2", b, Code::BadHeader, 4});
        b = small;
        b.push_back(0);
        cases.push_back({"a byte after the end", b, Code::BadValue, at.end});
        b = small;
        b[12] = 0xFF; // picture count 255 with 21 bytes left
        cases.push_back({"picture count over the bytes left", b, Code::Truncated, 12});
        b = small;
        b[8] = 1;
        cases.push_back({"root that is no symbol", b, Code::BadReference, 8});
    }
    {
        Library lib = minimal;
        lib.symbols[0].placements = {Placement::clip(0)};
        lib.encode(&at);
        cases.push_back({"symbol placing itself", lib.encode(), Code::SelfContaining, at.placements[0][0]});
    }
    {
        Library lib;
        lib.symbols = {Symbol{}, Symbol{}, Symbol{}};
        // Symbol 0 places 1, 1 places 2, and 2 places 1 again. The offset is that of the placement
        // closing the ring, the second one in symbol 2.
        lib.symbols[0].placements = {Placement::clip(1)};
        lib.symbols[1].placements = {Placement::clip(2)};
        lib.symbols[2].placements = {Placement::shape(), Placement::clip(1)};
        lib.encode(&at);
        cases.push_back({"symbol containing itself through another", lib.encode(), Code::SelfContaining,
                         at.placements[2][1]});
    }
    {
        Library lib;
        // A chain in which each symbol places the next and the last places nothing. The error
        // points at symbol 0, the outermost.
        lib.symbols.resize(ClipLibraryReader::MAX_NESTING + 2);
        for (std::size_t i = 0; i + 1 < lib.symbols.size(); ++i) {
            lib.symbols[i].placements = {Placement::clip(static_cast<std::uint32_t>(i + 1))};
        }
        lib.encode(&at);
        cases.push_back({"nesting deeper than the bound", lib.encode(), Code::TooDeep, at.symbols[0]});
    }
    {
        // Each level places the next twice: 2^21 instances from 22 small records.
        Library lib;
        lib.symbols.resize(22);
        for (std::size_t i = 0; i + 1 < lib.symbols.size(); ++i) {
            auto next = static_cast<std::uint32_t>(i + 1);
            lib.symbols[i].placements = {Placement::clip(next), Placement::clip(next)};
        }
        auto b = lib.encode();
        // Kept out of the table because the code is checked here but no offset. The chain is 22
        // symbols long, yet the instances double at each level, 1, 2, 4 and on to 2,097,152, so a
        // bound on nesting alone would not limit them.
        try {
            (void)ClipLibraryReader::read(b);
            ADD_FAILURE() << "doubling symbols accepted";
        } catch (const ClipLibraryError& e) {
            EXPECT_EQ(e.code(), Code::TooLarge) << e.what();
        }
    }
    {
        Library lib = minimal;
        lib.pictures = {cliptest::pngHeader(5000, 10)};
        lib.encode(&at);
        cases.push_back({"picture wider than the cap", lib.encode(), Code::PictureTooLarge, at.pictures[0]});
        // Four pictures of 4096 x 4096 make 67,108,864 pixels, which still fits. The fifth adds a
        // single pixel and is the one reported, though it is tiny itself.
        lib.pictures = {cliptest::pngHeader(4096, 4096), cliptest::pngHeader(4096, 4096),
                        cliptest::pngHeader(4096, 4096), cliptest::pngHeader(4096, 4096),
                        cliptest::pngHeader(1, 1)};
        lib.encode(&at);
        cases.push_back(
            {"pictures over the library's pixels", lib.encode(), Code::PictureTooLarge, at.pictures[4]});
        lib.pictures = {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
        lib.encode(&at);
        cases.push_back({"picture that is no PNG", lib.encode(), Code::PictureNotPng, at.pictures[0]});
    }
    {
        Library lib = minimal;
        lib.symbols[0].placements = {Placement::bitmap(0)};
        lib.encode(&at);
        cases.push_back(
            {"bitmap of a missing picture", lib.encode(), Code::BadReference, at.placements[0][0]});
        lib.symbols[0].placements = {Placement::clip(1)};
        cases.push_back({"clip of a missing symbol", lib.encode(), Code::BadReference, at.placements[0][0]});
        lib.symbols[0].placements = {Placement::shape()};
        lib.symbols[0].placements[0].last = 2;
        cases.push_back({"span past the last frame", lib.encode(), Code::BadValue, at.placements[0][0] + 1});
        // The span is put right before alpha is spoiled: it comes earlier in the record, so its
        // fault would be reported instead.
        lib.symbols[0].placements[0].last = 1;
        lib.symbols[0].placements[0].alpha = std::numeric_limits<float>::infinity();
        // Kind (1), span (4) and the length of an empty name (2) make 7 bytes; five 4-byte numbers
        // then come before alpha, hence 20 more.
        cases.push_back({"alpha not finite", lib.encode(), Code::BadValue, at.placements[0][0] + 7 + 20});
        lib.symbols[0].placements[0].alpha = 1;
        lib.symbols[0].placements[0].kind = 9;
        cases.push_back({"unknown placement kind", lib.encode(), Code::BadValue, at.placements[0][0]});
        lib.symbols[0].placements = {Placement::shape("a"), Placement::shape("a")};
        lib.encode(&at);
        cases.push_back({"one name placed twice at once", lib.encode(), Code::BadValue, at.placements[0][1]});
    }
    {
        Library lib = minimal;
        lib.symbols[0].frames = 2;
        lib.symbols[0].labels = {{1, "a"}, {2, "a"}};
        lib.encode(&at);
        // The first label starts 5 bytes into the symbol and takes 5 itself, so the repeated one,
        // which is reported, starts at 10.
        cases.push_back({"label used twice", lib.encode(), Code::BadValue, at.symbols[0] + 5 + 5});
        lib.symbols[0].labels = {{3, "c"}};
        cases.push_back({"label past the last frame", lib.encode(), Code::BadValue, at.symbols[0] + 5});
        lib.symbols[0].labels = {};
        lib.symbols[0].frames = 0;
        cases.push_back({"no frames", lib.encode(), Code::BadValue, at.symbols[0] + 1});
    }
    {
        Library lib = minimal;
        lib.exports = {{"A", 0}, {"A", 0}};
        lib.encode(&at);
        cases.push_back({"export name used twice", lib.encode(), Code::BadValue, at.exports + 4 + 7});
        lib.exports = {{"B", 3}};
        cases.push_back({"export of a missing symbol", lib.encode(), Code::BadReference, at.exports + 4});
    }
    {
        Library lib = minimal;
        // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte.
        lib.symbols[0].placements = {Placement::textField("t", "\xC3\x28")};
        lib.encode(&at);
        // Kind, span, the name "t" with its two-byte length, and the numbers ending in alpha take
        // 32 bytes; 17 more lead to the text, 49 in all.
        std::size_t textAt = at.placements[0][0] + 1 + 4 + 3 + 24 + 1 + 16;
        cases.push_back({"text that is not UTF-8", lib.encode(), Code::BadValue, textAt});
    }

    for (const auto& c : cases) {
        try {
            (void)ClipLibraryReader::read(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ClipLibraryError& e) {
            EXPECT_EQ(e.code(), c.code) << c.what << ": " << e.what();
            EXPECT_EQ(e.offset(), c.offset) << c.what << ": " << e.what();
        }
    }
}

TEST(ClipLibraryLoaderTest, APictureThatDoesNotDecodeFailsTheLoadOnce) {
    testsupport::VirtualTime time;
    Library lib = sampleLibrary();
    auto broken = cliptest::PNG_1X1;
    // The header stays whole, so the file gets past the reader's checks and fails when the loader
    // decodes its pictures. That is why no "init" comes before the error.
    broken[41] ^= 0xFF; // inside the compressed data
    lib.pictures = {broken, cliptest::PNG_1X1};
    ClipLibraryLoader loader;
    auto out = load(time, loader, lib.encode());
    EXPECT_EQ(out.order, (std::vector<std::string>{"error"}));
    EXPECT_EQ(out.code, Code::PictureUndecodable);
    EXPECT_FALSE(loader.content());
    EXPECT_FALSE(loader.loading());

    // Closed before the pass that reads it: nothing is reported.
    std::vector<std::string> order;
    loader.load(std::make_shared<const std::vector<std::uint8_t>>(sampleLibrary().encode()), "x",
                {[&](const auto&) { order.push_back("init"); },
                 [&](const auto&) { order.push_back("complete"); },
                 [&](const auto&) { order.push_back("error"); }});
    // The library is good, so without this call the passes below would bring "init" and
    // "complete".
    loader.close();
    time.advance(0);
    time.advance(0);
    EXPECT_TRUE(order.empty());
}

TEST(ClassDomainTest, ParentDefinitionsWinAndVisibleNamesAreNotRedefined) {
    auto app = ClassDomain::application();
    EXPECT_TRUE(app->define("Embedded", [] { return std::make_shared<platform::Shape>(); }));
    auto child = std::make_shared<ClassDomain>(app);
    // The two types tell the definitions apart. This attempt would make a Sprite, so getting a
    // Shape through the child below shows that the parent's definition is the one in use.
    EXPECT_FALSE(child->define("Embedded", [] { return std::make_shared<platform::Sprite>(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(child->getDefinition("Embedded")->newInstance()));
    EXPECT_TRUE(child->define("Own", [] { return std::make_shared<platform::Sprite>(); }));
    EXPECT_FALSE(app->hasDefinition("Own"));
    EXPECT_EQ(child->ownNames(), (std::vector<std::string>{"Own"}));
}

} // namespace
