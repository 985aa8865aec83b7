/*
 * Runs whole start-ups of the static data registry against a fake loader and checks what is
 * requested, merged and reported. A start-up reads the meta list, downloads the listed files,
 * merges their tables and answers the callers waiting in giveMe(), then calls the ready callback.
 * A failure gets one retry, which reset() does not give back; after that the refresh popup appears
 * and the start-up stops. Tests therefore serve their files first, call start(), and let settle()
 * run the downloads before they look at the counts.
 */
#include "vess/managers/VessXmlStaticDataManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "vess/managers/StaticDataFixture.h"

namespace vess::testing {
namespace {

using Registry = managers::VessXmlStaticDataManager;

class StaticDataRegistry : public StaticDataFixture {};

// MaterialTypeVO is spread over two files to show when callers are answered. One who waits gets
// the two rows of the first file as soon as they are merged, while one who asks after loading gets
// all three, in the order of the file list.
TEST_F(StaticDataRegistry, LoadsListedFilesInOrderAndJoinsATypeAcrossFiles) {
    serveMeta("first.binary,second.binary");
    serve("first.binary", dataFile({{"MaterialTypeVO", {material("amber"), material("quill")}}}));
    serve("second.binary", dataFile({{"RuleVO", {rule("game", "idle_popup_time", Value("30"))}},
                                     {"MaterialTypeVO", {material("lantern")}}}));
    Registry::RecordListPtr early;
    start();
    // Asked after start() but before settle(), so no table is there yet. The non-zero id stands
    // for a waiting caller and can be given to removeMe(); an id of 0 means the callback already
    // ran inside the call.
    auto earlyId = registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { early = r; });
    EXPECT_NE(0u, earlyId);
    settle();

    EXPECT_EQ((std::vector<std::string>{META, DIR + "first.binary", DIR + "second.binary"}),
              loader->requests);
    EXPECT_EQ(1, readyCount);
    EXPECT_TRUE(registry().isReady());
    ASSERT_TRUE(early);
    EXPECT_EQ((std::vector<std::string>{"amber", "quill"}), keysOf(early))
        << "waiting callers get the first file's rows";

    Registry::RecordListPtr late, again;
    EXPECT_EQ(0u, registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { late = r; }));
    ASSERT_TRUE(late) << "answered inside the call";
    EXPECT_EQ((std::vector<std::string>{"amber", "quill", "lantern"}), keysOf(late));
    EXPECT_TRUE(std::dynamic_pointer_cast<backend::VO::MaterialTypeVO>(late->front()));
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { again = r; });
    EXPECT_EQ(late.get(), again.get()) << "the registry's own list, not a copy";
    // The early list still has 2 rows although the registry now holds 3, so joining a later file
    // must not append to a list already handed out.
    EXPECT_EQ(2u, early->size()) << "an earlier holder keeps what it was given";
    EXPECT_TRUE(logger->contains("LoadandAppendVO done!"));
}

// A caller stays registered until its table has rows or removeMe() takes it out by type and id.
// Removing an id that was already answered, or one of a type nobody asked for, has no effect.
TEST_F(StaticDataRegistry, EmptyOrMissingTypesWaitAndWithdrawnCallersAreNeverCalled) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"NewspaperVO", {}}, {"MaterialTypeVO", {material("amber")}}}));
    start();
    int withdrawnCalls = 0, answeredCalls = 0;
    auto withdrawn =
        registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr&) { ++withdrawnCalls; });
    auto answered =
        registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr&) { ++answeredCalls; });
    registry().removeMe("MaterialTypeVO", withdrawn);
    settle();
    EXPECT_EQ(0, withdrawnCalls);
    EXPECT_EQ(1, answeredCalls);
    registry().removeMe("MaterialTypeVO", answered); // already answered: nothing happens
    registry().removeMe("NeverAskedVO", 12345);

    // Both requests come after loading has ended. NewspaperVO was delivered with no rows and
    // SubtitleVO not at all, and the two are treated alike: the start-up still becomes ready, but
    // these callers get no answer.
    int emptyCalls = 0;
    (void)registry().giveMe("NewspaperVO", [&](const Registry::RecordListPtr&) { ++emptyCalls; });
    (void)registry().giveMe("SubtitleVO", [&](const Registry::RecordListPtr&) { ++emptyCalls; });
    settle();
    EXPECT_EQ(0, emptyCalls) << "a table that exists but is empty, or no table, waits for ever";
    EXPECT_EQ(1, readyCount);
}

TEST_F(StaticDataRegistry, FileNamesThatCouldLeaveTheFolderAreRefused) {
    std::string control = "bad";
    control += '\x01';
    // The list splits at its commas into seven names, one of them empty because of the double
    // comma. Only "ok.binary" passes; the others are logged in quotes and not requested. A refused
    // name is not a failed download, so the start-up still becomes ready without a retry.
    serveMeta("../secret.binary,ok.binary,,sub/x.binary,..\\y.binary,/abs.binary," + control);
    serve("ok.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    start();
    settle();
    EXPECT_EQ((std::vector<std::string>{META, DIR + "ok.binary"}), loader->requests);
    EXPECT_TRUE(logger->contains("\"../secret.binary\""));
    EXPECT_TRUE(logger->contains("\"\""));
    EXPECT_EQ(1, readyCount);

    for (const char* name : {"core.binary", "a b.binary", "x"}) {
        EXPECT_TRUE(Registry::isSafeFileName(name)) << name;
    }
    // Separators, a colon and two dots in a row are refused wherever they stand, so "a..b" fails
    // too, while a space inside a name is accepted above.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "c:x", "a..b"}) {
        EXPECT_FALSE(Registry::isSafeFileName(name)) << name;
    }
}

// The retry asks only for what failed: "a.binary" is requested once and "b.binary" twice. The rows
// merged in the first pass stay, so the result is amber and quill, without a second amber.
TEST_F(StaticDataRegistry, FailedDownloadIsRetriedOnceAndThenMergedWithoutDuplicates) {
    serveMeta("a.binary,b.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    serve("b.binary", dataFile({{"MaterialTypeVO", {material("quill")}}}));
    loader->failuresLeft[DIR + "b.binary"] = 1;
    start();
    settle();
    EXPECT_EQ(1, readyCount) << "ready after the second pass";
    EXPECT_EQ(1, loader->count(DIR + "a.binary"));
    EXPECT_EQ(2, loader->count(DIR + "b.binary"));
    Registry::RecordListPtr all;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { all = r; });
    EXPECT_EQ((std::vector<std::string>{"amber", "quill"}), keysOf(all));
    EXPECT_TRUE(popups->refreshes.empty());
}

TEST_F(StaticDataRegistry, FileStillFailingAfterTheRetryEndsInTheRefreshPopup) {
    // "gone.binary" is listed but not served, so both its first request and its retry fail.
    serveMeta("a.binary,gone.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    start();
    settle();
    EXPECT_EQ(2, loader->count(DIR + "gone.binary"));
    EXPECT_EQ(0, readyCount) << "the start-up must not go on with a table missing";
    ASSERT_EQ(1u, popups->refreshes.size());
    EXPECT_EQ("Refresh", popups->refreshes[0].title);
    EXPECT_EQ("We are unable to connect to our servers.", popups->refreshes[0].body);

    // A soft restart in the same process: the one retry is spent, so the first failure is final.
    registry().reset();
    popups->refreshes.clear();
    // The request log is emptied so that the count below covers the second start-up alone: one
    // request, where the first start-up made two.
    loader->requests.clear();
    start();
    settle();
    EXPECT_EQ(1, loader->count(DIR + "gone.binary"));
    EXPECT_EQ(1u, popups->refreshes.size());
}

// The three requests are the failed one and its retry in the first start-up, and the good one in
// the second. The ready count belongs to the test and is not cleared by reset(), so it ends at 2.
TEST_F(StaticDataRegistry, RetryIsSpentOncePerProcessEvenWhenTheSecondStartUpSucceeds) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    loader->failuresLeft[DIR + "a.binary"] = 1;
    start();
    settle();
    EXPECT_EQ(1, readyCount);
    registry().reset();
    start();
    settle();
    EXPECT_EQ(2, readyCount) << "no failure, ready after the first pass";
    EXPECT_EQ(3, loader->count(DIR + "a.binary"));
}

TEST_F(StaticDataRegistry, NullFileIsLoggedGoodFilesStillMergeAndTheStartUpStops) {
    serveMeta("a.binary,null.binary,b.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    // A null is a valid encoding, so this file downloads and decodes without error and fails only
    // because it holds no tables.
    serve("null.binary", platform::amf::Amf0Writer::encode(Value(nullptr)));
    serve("b.binary", dataFile({{"MaterialTypeVO", {material("quill")}}}));
    start();
    settle();
    EXPECT_TRUE(logger->contains(DIR + "null.binary Data Not Found"));
    EXPECT_EQ(2, loader->count(DIR + "null.binary")) << "null again after its one retry";
    EXPECT_EQ(1, loader->count(DIR + "a.binary"));
    // Tables that were merged are answered even though the start-up stopped and isn't ready.
    Registry::RecordListPtr all;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { all = r; });
    ASSERT_TRUE(all);
    EXPECT_EQ((std::vector<std::string>{"amber", "quill"}), keysOf(all));
    EXPECT_EQ(0, readyCount);
    EXPECT_EQ(1u, popups->refreshes.size());
}

// A file that reads as null, like one that does not download, may be a half-published file: it gets
// the one retry.
TEST_F(StaticDataRegistry, FileThatReadsAsNullOnceLoadsOnItsRetry) {
    serveMeta("a.binary,b.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    serve("b.binary", dataFile({{"MaterialTypeVO", {material("quill")}}}));
    // The null is delivered for the first request only; the second gets the table served above,
    // like a file whose upload has finished in between.
    loader->firstContents[DIR + "b.binary"].push_back(platform::amf::Amf0Writer::encode(Value(nullptr)));
    start();
    settle();
    EXPECT_TRUE(logger->contains(DIR + "b.binary Data Not Found"));
    EXPECT_EQ(2, loader->count(DIR + "b.binary"));
    EXPECT_EQ(1, readyCount);
    EXPECT_TRUE(popups->refreshes.empty());
    Registry::RecordListPtr all;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { all = r; });
    ASSERT_TRUE(all);
    EXPECT_EQ((std::vector<std::string>{"amber", "quill"}), keysOf(all));
}

// Separates a bad file from a bad row. The file cut in half and the file holding plain text fail
// as a whole and are requested twice. "rows.binary" is accepted in one request, its bad parts are
// logged and skipped, and its good row is kept.
TEST_F(StaticDataRegistry, CorruptFilesAndBadRowsFailCleanly) {
    auto good = dataFile({{"MaterialTypeVO", {material("amber")}}});
    auto truncated = good;
    truncated.resize(truncated.size() / 2);
    serveMeta("cut.binary,text.binary,rows.binary");
    serve("cut.binary", truncated);
    serve("text.binary", platform::amf::Amf0Writer::encode(Value("just text")));
    Value anonymous = Value::object();
    anonymous.set("key", Value("anon"));
    Value unknown = Value::typedObject("com.tovrin.backend.VO.NoSuchVO");
    // A known type with rows that are no records of a registered class, and a type that is no list.
    Value rows = Value::object();
    // Of these three rows only quill survives: the first has no class name and the last names an
    // unregistered class, which makes the 2 rows in the log.
    rows.set("MaterialTypeVO", Value::array({anonymous, material("quill"), unknown}));
    rows.set("LevelTypeVO", Value(3));
    serve("rows.binary", platform::amf::Amf0Writer::encode(rows));
    start();
    settle();
    EXPECT_EQ(2, loader->count(DIR + "cut.binary"));
    EXPECT_EQ(2, loader->count(DIR + "text.binary"));
    EXPECT_EQ(1, loader->count(DIR + "rows.binary"));
    EXPECT_TRUE(logger->contains("2 row(s) of MaterialTypeVO"));
    EXPECT_TRUE(logger->contains("LevelTypeVO is not a list of records"));
    Registry::RecordListPtr all;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { all = r; });
    ASSERT_TRUE(all);
    EXPECT_EQ((std::vector<std::string>{"quill"}), keysOf(all));
    // Two files failed for good, yet they end in one popup.
    EXPECT_EQ(1u, popups->refreshes.size());
    EXPECT_EQ(0, readyCount);
}

// A waiting caller is answered while its file is being merged, so an exception from the caller
// fails that file and sends it to the retry. By then MaterialTypeVO is already stored, and merging
// it again would give two ambers; one row in each table shows that it is not.
TEST_F(StaticDataRegistry, FileFailingHalfWayIsRetriedWithoutMergingItsTablesTwice) {
    serveMeta("a.binary");
    serve("a.binary",
          dataFile({{"MaterialTypeVO", {material("amber")}}, {"RuleVO", {rule("g", "k", Value("1"))}}}));
    start();
    bool thrown = false;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr&) {
        // Throws on the first call only, so that a repeated call during the retry could not fail
        // the file again.
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("consumer failed");
        }
    });
    settle();
    EXPECT_EQ(2, loader->count(DIR + "a.binary"));
    EXPECT_EQ(1, readyCount);
    Registry::RecordListPtr materials, rules;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& r) { materials = r; });
    (void)registry().giveMe("RuleVO", [&](const Registry::RecordListPtr& r) { rules = r; });
    ASSERT_TRUE(materials && rules);
    EXPECT_EQ(1u, materials->size());
    EXPECT_EQ(1u, rules->size());
}

// The meta list draws on the same single retry as the files. The first start-up spends it on a
// failed download, so after the reset an unreadable list leads straight to the popup and the ready
// count stays at 1.
TEST_F(StaticDataRegistry, MetaDataFailureIsRetriedOnceThenEndsInThePopup) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    loader->failuresLeft[META] = 1;
    start();
    settle();
    EXPECT_EQ(2, loader->count(META));
    EXPECT_EQ(1, readyCount);
    EXPECT_TRUE(logger->contains("xmlMetaAsset Failed!"));

    registry().reset();
    loader->files[META] = bytesOf("<xmlMeta><unclosed>");
    start();
    settle();
    EXPECT_EQ(1, readyCount);
    EXPECT_EQ(1u, popups->refreshes.size()) << "unreadable list, retry already spent";
}

// The list text becomes "a.binary, b.binary" once its ends are trimmed, and it is then split at
// the comma. The second name keeps its leading space, so the file has to be served and requested
// as " b.binary". The text of the other element is not read.
TEST_F(StaticDataRegistry, ListTextIsTrimmedAtItsEndsOnly) {
    loader->files[META] =
        bytesOf("<xmlMeta>\n  <list>  a.binary, b.binary \n</list><other>c.binary</other></xmlMeta>");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    serve(" b.binary", dataFile({{"MaterialTypeVO", {material("quill")}}}));
    start();
    settle();
    EXPECT_EQ((std::vector<std::string>{META, DIR + "a.binary", DIR + " b.binary"}), loader->requests);
    EXPECT_EQ(1, readyCount);
}

TEST_F(StaticDataRegistry, ResetDropsTablesAndIgnoresCompletionsOfTheOldStartUp) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    int waiting = 0;
    start();
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr&) { ++waiting; });
    // The reset falls between start() and settle(), so the old downloads complete after it. They
    // must not fill the cleared registry, call the ready callback or answer the caller that was
    // waiting.
    registry().reset();
    settle();
    EXPECT_EQ(0, readyCount);
    EXPECT_EQ(0, waiting);
    EXPECT_EQ(nullptr, registry().staticData());
    EXPECT_FALSE(registry().isReady());
}

TEST_F(StaticDataRegistry, ReadyFlagIsSetOnlyAfterTheReadyCallbackReturned) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    // Both flags start with the opposite of the expected value, so the test also fails if the
    // ready callback does not run.
    bool readyInside = true, completeInside = false;
    // Inside the callback loading is complete but isReady() is still false. Code run from there
    // that waits for isReady() would not see it turn true until the callback has returned.
    start([&] {
        readyInside = registry().isReady();
        completeInside = registry().isLoadingComplete();
    });
    settle();
    EXPECT_FALSE(readyInside);
    EXPECT_TRUE(completeInside);
    EXPECT_TRUE(registry().isReady());
}

} // namespace
} // namespace vess::testing
