/*
 * Drives FileStore against a real temporary folder: a test writes Tollvane.json by hand, opens a
 * store on the folder, and judges it by what another store or the raw files show afterwards. Two
 * tests run the store in a child process, because there it is killed or meets a limit on file
 * size.
 */
#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temporary_folder.h"

namespace harlowmere {
namespace {

class Storing : public testing::Test {
protected:
    void write(const std::string& text) const { std::ofstream(folder.path / "Tollvane.json") << text; }
    std::string read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder.path / name).rdbuf()).str();
    }

    TemporaryFolder folder;
};

TEST_F(Storing, KeepsWhatIsFlushedAndWhatItDoesNotKnow) {
    write(R"({"whole": 9.0, "part": 1.5, "huge": 1e300, "word": "x", "list": [1]})");
    FileStore first(folder.path);
    first.setText("loc1", "日本語");
    first.flush();
    // Set after the flush, and first is still alive when second reads the folder, so this value
    // must not be found.
    first.setInteger("late", 1);

    const FileStore second(folder.path);
    EXPECT_EQ(second.text("loc1"), "日本語");
    EXPECT_EQ(second.integer("whole"), 9);
    for (const char* key : {"part", "huge", "word", "list", "late"})
        EXPECT_EQ(second.integer(key), std::nullopt) << key;
    EXPECT_EQ(second.text("whole"), std::nullopt);
    EXPECT_THAT(read("Tollvane.json"), testing::HasSubstr("list"));
}

TEST_F(Storing, SetsEachDamagedFileAsideAndStartsAfresh) {
    const std::vector<std::string> damaged{"", R"({"strloc": 3, "lo)", "strloc=3", "[3]"};
    for (const std::string& text : damaged) {
        write(text);
        FileStore store(folder.path);
        EXPECT_EQ(store.integer("strloc"), std::nullopt);
        store.setInteger("strloc", 5);
        store.flush();
        EXPECT_EQ(FileStore(folder.path).integer("strloc"), 5);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string name = "Tollvane.json.damaged-" + std::to_string(i + 1);
        // The first damaged text is empty, and read() gives an empty string for a missing file
        // too, so existence needs its own check.
        EXPECT_TRUE(exists(folder.path / name));
        EXPECT_EQ(read(name), damaged[i]);
    }
}

TEST_F(Storing, AFailedFlushSaysSoAndLeavesTheOldFileWhole) {
    write(R"({"strloc": 3})");
    const auto flushOnAFullDisk = [this] {
        FileStore store(folder.path);
        store.setText("loc1", std::string(100'000, 'x'));
        const rlimit smallFilesOnly{4096, 4096};
        // By default this signal ends the process. Once it is ignored, the write past 4096 bytes
        // fails with an error that flush() has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &smallFilesOnly);
        store.flush();
        std::_Exit(0);
    };
    // The statement runs in a child process, so the size limit and the ignored signal don't reach
    // the other tests. The message is matched against the child's stderr.
    EXPECT_EXIT(flushOnAFullDisk(), testing::ExitedWithCode(0), "progress was not saved");
    EXPECT_EQ(read("Tollvane.json"), R"({"strloc": 3})");
}

TEST_F(Storing, AProcessKilledWhileItSavesLeavesTheOldStoreOrTheNew) {
    write(R"({"first": 0, "last": 0})");
    std::int64_t saves = 0;
    for (int kills = 0; kills < 100 || (saves < 20 && kills < 5000); ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            FileStore store(folder.path);
            // The name sorts between "first" and "last", so in a file with sorted keys 200,000
            // characters part the two numbers.
            store.setText("in between", std::string(200'000, 'x'));
            for (;;) {
                store.setInteger("first", ++saves);
                store.setInteger("last", saves);
                store.flush();
            }
        }
        // Sweeps the kill from 500 to at most 20,499 microseconds after the fork: round 145 waits
        // 20,365 and round 146 starts over at 502.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + kills * 137 % 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const FileStore store(folder.path);
        // The child counts in its own copy of saves. Here it holds the number last read back,
        // which may stand still when the kill comes early but must not fall.
        ASSERT_GE(store.integer("first").value_or(-1), saves);
        ASSERT_EQ(store.integer("first"), store.integer("last"));
        saves = *store.integer("first");
    }
    EXPECT_GE(saves, 20);
}

}  // namespace
}  // namespace harlowmere
