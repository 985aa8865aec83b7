/*
 * Drives the file store against real files in a temporary directory, from confining path text to a
 * root to streams, moves and deletes that report later. Asynchronous work follows one pattern:
 * start it with a callback, call settle(), then check what the callback recorded and what is on
 * disk. Failures are injected with setFaults on the shared store and hold until the next call
 * replaces them, so tests that go on to other work clear them first.
 */
#include <unistd.h>

#include "StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::FileError;
using platform::FileFaults;
using platform::FileRoot;
using platform::FileStore;

using FileStoreTest = storagetest::FileStoreFixture;

TEST_F(FileStoreTest, ConfinesOutsideTextToItsRoot) {
    const fs::path cache = store().root(FileRoot::Cache);
    fs::create_directories(cache / "inside");
    fs::create_directories(dir.path() / "outside");
    fs::create_symlink(dir.path() / "outside", cache / "out-link");
    fs::create_symlink(cache / "inside", cache / "in-link");
    // The target is never created. The link must be refused even so, because creating a file
    // through it would place that file outside the root.
    fs::create_symlink(dir.path() / "nowhere", cache / "dangling");
    // A relative target counts from the folder holding the link: from cache/inside, two steps up
    // already leave the cache root.
    fs::create_symlink("../../outside", cache / "inside" / "rel-link");

    struct Case {
        const char* text;
        const char* expected; // relative to the cache root; null: refused
    };
    // Covers three ways out of the root: climbing with "..", absolute or foreign path syntax, and
    // links. Text that names the root itself ("", ".", "a/..") is refused too, so a resolved path
    // always lies below the root.
    const Case cases[] = {
        {"a/b/c.png", "a/b/c.png"},
        {"./a//b/", "a/b"},
        {"in-link/x.png", "in-link/x.png"}, // a link that stays inside is fine
        {"..x/y", "..x/y"},                 // only a whole ".." segment climbs
        {"", nullptr},
        {".", nullptr},
        {"../x", nullptr},
        {"a/../../b", nullptr},
        {"a/..", nullptr},
        {"/etc/passwd", nullptr},
        {"a\\..\\..\\b", nullptr},
        {"c:\\windows", nullptr},
        {"out-link/secret", nullptr},
        {"out-link", nullptr},
        {"dangling", nullptr},
        {"inside/rel-link/x", nullptr},
    };
    for (const auto& c : cases) {
        auto p = store().resolve(FileRoot::Cache, c.text);
        if (c.expected == nullptr) {
            EXPECT_FALSE(p) << c.text << " gave " << (p ? p->string() : "");
        } else {
            // Fatal, since the next line dereferences the result.
            ASSERT_TRUE(p) << c.text;
            // The comparison is by path text, so an accepted link keeps its own name:
            // "in-link/x.png" does not come back as "inside/x.png".
            EXPECT_EQ(*p, cache / c.expected) << c.text;
        }
    }
    // The explicit length keeps the NUL inside the string. System calls stop at a NUL, so they
    // would act on "a" while the check had looked at three characters.
    EXPECT_FALSE(FileStore::confine(cache, std::string("a\0b", 3)));
    // A root given with a trailing separator checks its first segment all the same.
    EXPECT_FALSE(FileStore::confine(cache.string() + "/", "out-link/secret"));
}

TEST_F(FileStoreTest, ReadsPackagedFilesByAppUrl) {
    // The file starts with a UTF-8 byte order mark. readText drops those three bytes but keeps the
    // newline at the end.
    writeFile(store().root(FileRoot::Application) / "base_config_url.txt",
              "\xEF\xBB\xBFhttps://example.test/\n");
    EXPECT_EQ(store().readText("app:/base_config_url.txt"), "https://example.test/\n");
    // Built with a length of 2, because a plain literal would end at its leading zero byte and
    // write nothing.
    writeFile(store().root(FileRoot::Storage) / "s.bin", std::string("\0\1", 2));
    EXPECT_EQ(store().readBytes("app-storage:/s.bin"), (std::vector<std::uint8_t>{0, 1}));
    try {
        (void)store().readText("app:/missing.txt");
        // Reached only when nothing was thrown. FAIL returns from the test instead of throwing, so
        // the handler below cannot swallow it.
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    }
    try {
        (void)store().readText("app:/../storage/s.bin");
        FAIL();
    } catch (const FileError& e) {
        // Leaving the root is told apart from a missing file, so a caller can treat the two
        // differently.
        EXPECT_EQ(e.kind(), FileError::Kind::Refused);
    }
}

TEST_F(FileStoreTest, FoldersListingAndRecursiveDelete) {
    const fs::path root = store().root(FileRoot::Cache) / "assets";
    ASSERT_TRUE(store().createDirectories(root / "a" / "r1"));
    writeFile(root / "a" / "r1" / "f.png", "12345");
    writeFile(root / "b.txt", "");
    fs::create_directories(dir.path() / "keep");
    writeFile(dir.path() / "keep" / "precious", "x");
    fs::create_symlink(dir.path() / "keep", root / "a" / "link");

    EXPECT_EQ(store().size(root / "a" / "r1" / "f.png"), 5u);
    // An empty file has a size, and that size is 0. A folder or a missing path has no size at all,
    // which the two checks below tell apart from 0.
    EXPECT_EQ(store().size(root / "b.txt"), 0u);
    EXPECT_FALSE(store().size(root / "a"));
    EXPECT_FALSE(store().size(root / "none"));

    std::vector<std::string> listed;
    for (const auto& e : store().list(root, true)) {
        listed.push_back(e.path.lexically_relative(root).string() +
                         (e.isDirectory ? "/" : ":" + std::to_string(e.size)));
    }
    // Entries come sorted by path, a folder ahead of its contents. The link to a folder counts as
    // a non-directory of size 0, and "precious" behind it does not appear.
    EXPECT_EQ(listed, (std::vector<std::string>{"a/", "a/link:0", "a/r1/", "a/r1/f.png:5", "b.txt:0"}))
        << ::testing::PrintToString(listed);

    EXPECT_TRUE(store().removeRecursive(root / "a"));
    EXPECT_FALSE(store().exists(root / "a"));
    EXPECT_TRUE(store().exists(root / "b.txt"));
    // A link is listed as itself and never followed; deleting removes the link, not its target.
    EXPECT_EQ(readFile(dir.path() / "keep" / "precious"), "x");
    // Removing what is not there counts as success, and listing it gives an empty result, not an
    // error.
    EXPECT_TRUE(store().removeRecursive(root / "never-there"));
    EXPECT_TRUE(store().list(root / "never-there").empty());

    bool done = false;
    // The callback gets a null pointer on success and a FileError otherwise.
    store().removeRecursiveAsync(root, [&](const FileError* e) {
        EXPECT_EQ(e, nullptr);
        done = true;
    });
    EXPECT_FALSE(done); // never inside the call
    settle();
    EXPECT_TRUE(done);
    EXPECT_FALSE(store().exists(root));
}

// Records the one report of a stream.
struct StreamReport {
    int closes = 0;
    int errors = 0;
    // Holds a reported kind only once errors is above 0; until then it is just a starting value.
    FileError::Kind kind = FileError::Kind::IO;
    // The callbacks capture this, so the report has to outlive their delivery. That can come after
    // the stream handle is gone, as the next test shows.
    void attach(platform::FileWriteStream& s) {
        s.onClose([this] { ++closes; });
        s.onError([this](const FileError& e) {
            ++errors;
            kind = e.kind();
        });
    }
};

TEST_F(FileStoreTest, WriteStreamReportsCloseOnTheLoop) {
    const fs::path temp = store().createTempFile();
    EXPECT_TRUE(store().exists(temp));
    // The temporary file sits one folder below the cache root, not directly in it.
    EXPECT_EQ(temp.parent_path().parent_path(), store().root(FileRoot::Cache));
    StreamReport report;
    {
        auto stream = store().openWriteStream(temp);
        report.attach(*stream);
        stream->write(std::string_view("hello "));
        stream->write(std::vector<std::uint8_t>(1000, 'x'));
        stream->close();
        stream->write(std::string_view("ignored after close"));
        // 6 bytes of "hello " plus 1000 of 'x'. The write after close adds nothing to the count.
        EXPECT_EQ(stream->bytesQueued(), 1006u);
    } // dropping the handle does not cancel the report
    // Nothing is reported until the loop runs, even though the stream was closed and its handle
    // dropped.
    EXPECT_EQ(report.closes, 0);
    settle();
    EXPECT_EQ(report.closes, 1);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(store().size(temp), 1006u);
    EXPECT_EQ(readFile(temp).substr(0, 6), "hello ");
}

TEST_F(FileStoreTest, WriteStreamFaults) {
    struct Case {
        const char* name;
        FileFaults faults;
        int closes;
        int errors;
        FileError::Kind kind;
        std::optional<std::uint64_t> sizeAfter; // none: no file
    };
    // 10 bytes are written below and only 4 reach the disk, yet the stream still reports a normal
    // close. Only the file's size gives the loss away.
    FileFaults shortWrite;
    shortWrite.shortWriteAfter = 4;
    FileFaults ioError;
    ioError.failWrites = true;
    FileFaults diskFull;
    diskFull.diskFull = true;
    // The close is reported as a success and the file is gone afterwards, so this row expects no
    // size.
    FileFaults lost;
    lost.loseClosedFiles = true;
    const Case cases[] = {
        {"none", FileFaults{}, 1, 0, FileError::Kind::IO, 10},
        {"short write", shortWrite, 1, 0, FileError::Kind::IO, 4},
        {"I/O error", ioError, 0, 1, FileError::Kind::IO, 0},
        {"disk full", diskFull, 0, 1, FileError::Kind::Disk, 0},
        {"lost temporary file", lost, 1, 0, FileError::Kind::IO, std::nullopt},
    };
    for (const auto& c : cases) {
        store().setFaults(c.faults);
        const fs::path temp = store().createTempFile();
        StreamReport report;
        auto stream = store().openWriteStream(temp);
        report.attach(*stream);
        // Two writes of 5 bytes make the 10 that the faultless row expects.
        stream->write(std::string_view("01234"));
        stream->write(std::string_view("56789"));
        stream->close();
        settle();
        EXPECT_EQ(report.closes, c.closes) << c.name;
        EXPECT_EQ(report.errors, c.errors) << c.name;
        // Rows without an error carry a kind only to fill the column, so it is not compared for
        // them.
        if (c.errors > 0) {
            EXPECT_EQ(report.kind, c.kind) << c.name;
        }
        // Compares optionals: after a failed write the temporary file still exists with size 0,
        // while an empty optional means there is no file.
        EXPECT_EQ(store().size(temp), c.sizeAfter) << c.name;
    }
}

TEST_F(FileStoreTest, WriteStreamOpenFailureIsItsErrorReport) {
    StreamReport report;
    // Opening in a missing folder still returns a usable handle. The failure waits for the loop,
    // which leaves time to attach the handlers, and the write and close that follow must not add a
    // second report.
    auto stream = store().openWriteStream(store().root(FileRoot::Cache) / "no-such-folder" / "f");
    report.attach(*stream);
    stream->write(std::string_view("x"));
    stream->close();
    settle();
    EXPECT_EQ(report.errors, 1);
    EXPECT_EQ(report.closes, 0);
}

TEST_F(FileStoreTest, SlowCloseArrivesOnTheRuntimeClock) {
    FileFaults slow;
    slow.closeDelayMs = 500;
    store().setFaults(slow);
    StreamReport report;
    auto stream = store().openWriteStream(store().createTempFile());
    report.attach(*stream);
    stream->close();
    settle();
    // The close is due at 500 ms of virtual time: 499 leave it pending and one more delivers it.
    time.advance(499);
    EXPECT_EQ(report.closes, 0);
    time.advance(1);
    EXPECT_EQ(report.closes, 1);
}

TEST_F(FileStoreTest, MoveReplacesOrRefuses) {
    const fs::path root = store().root(FileRoot::Cache);
    struct Case {
        const char* name;
        bool targetIsFolder;
        bool targetExists;
        bool overwrite;
        bool injectFailure;
        bool succeeds;
    };
    const Case cases[] = {
        {"new name", false, false, false, false, true},
        {"replace a file", false, true, true, false, true},
        {"replace a folder with contents", true, true, true, false, true},
        {"existing target without overwrite", false, true, false, false, false},
        {"injected move error", false, true, true, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own pair of names, such as from0 and to0, so what one leaves behind
        // cannot become the target of the next. The counter advances in the second name.
        const fs::path from = root / ("from" + std::to_string(n));
        const fs::path to = root / ("to" + std::to_string(n++));
        writeFile(from, "new");
        if (c.targetExists) {
            if (c.targetIsFolder) {
                writeFile(to / "deep" / "old", "old");
            } else {
                writeFile(to, "old");
            }
        }
        FileFaults f;
        // Set in every round, which also clears the fault of the round before.
        f.failMoves = c.injectFailure;
        store().setFaults(f);
        std::optional<FileError::Kind> error;
        // Kept apart from the error, since an empty error could also mean that the callback never
        // came.
        bool called = false;
        store().moveAsync(from, to, c.overwrite, [&](const FileError* e) {
            called = true;
            if (e != nullptr) {
                error = e->kind();
            }
        });
        settle();
        ASSERT_TRUE(called) << c.name;
        EXPECT_EQ(!error, c.succeeds) << c.name;
        if (c.succeeds) {
            EXPECT_EQ(readFile(to), "new") << c.name;
            EXPECT_FALSE(store().exists(from)) << c.name;
        } else {
            EXPECT_EQ(readFile(from), "new") << c.name; // nothing lost
            // Covers both the refused overwrite and the injected failure: with overwrite allowed,
            // the old target must still survive a move that fails.
            if (c.targetExists && !c.targetIsFolder) {
                EXPECT_EQ(readFile(to), "old") << c.name;
            }
        }
    }
    // The last case left failing moves switched on, which would hide the NotFound expected here.
    store().setFaults({});
    bool missing = false;
    store().moveAsync(root / "nothing", root / "x", true, [&](const FileError* e) {
        missing = e != nullptr && e->kind() == FileError::Kind::NotFound;
    });
    settle();
    EXPECT_TRUE(missing);
}

TEST_F(FileStoreTest, CompletionsRunInOrderAndSurviveALoopReset) {
    const fs::path root = store().root(FileRoot::Cache);
    std::vector<int> order;
    for (int i = 0; i < 20; ++i) {
        writeFile(root / std::to_string(i), "x");
        store().moveAsync(root / std::to_string(i), root / ("m" + std::to_string(i)), false,
                          [&order, i](const FileError*) { order.push_back(i); });
    }
    settle();
    ASSERT_EQ(order.size(), 20u);
    // Each callback records its own index, so sorted means completed in the order started.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

    // The loop forgets its pollers on reset; new work must register again.
    platform::MainLoop::instance().reset();
    testsupport::VirtualTime again;
    bool done = false;
    store().removeRecursiveAsync(root / "m0", [&](const FileError*) { done = true; });
    // Each round lets the background work finish, then turns the loop without moving the clock.
    // The bound makes a lost completion fail the test instead of hanging it.
    for (int i = 0; i < 1000 && !done; ++i) {
        store().waitForWorker();
        again.advance(0);
    }
    EXPECT_TRUE(done);
}

TEST_F(FileStoreTest, AtomicWriteReplacesWholeOrNotAtAll) {
    const fs::path file = store().root(FileRoot::Storage) / "store.sol";
    const std::vector<std::uint8_t> v1{'o', 'l', 'd'};
    const std::vector<std::uint8_t> v2{'n', 'e', 'w', '!'};
    // The result is truthy when it holds an error, so false means the write succeeded.
    ASSERT_FALSE(store().writeFileAtomic(file, v1));
    EXPECT_EQ(readFile(file), "old");

    // Only 2 of the 4 new bytes get through. Unlike the stream, the atomic write must report this
    // as an error and leave the old file in place.
    FileFaults shortWrite;
    shortWrite.shortWriteAfter = 2;
    FileFaults ioError;
    ioError.failWrites = true;
    FileFaults full;
    full.diskFull = true;
    FileFaults noRename;
    noRename.failMoves = true;
    for (const FileFaults& f : {shortWrite, ioError, full, noRename}) {
        store().setFaults(f);
        EXPECT_TRUE(store().writeFileAtomic(file, v2));
        EXPECT_EQ(readFile(file), "old");
    }
    store().setFaults({});
    EXPECT_FALSE(store().writeFileAtomic(file, v2));
    EXPECT_EQ(readFile(file), "new!");
    // No temporary file is left beside it.
    EXPECT_EQ(store().list(file.parent_path()).size(), 1u);
}

} // namespace
