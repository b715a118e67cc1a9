/*
 * Tests that a saved file stays whole and private, and that a failure is told apart from an
 * absence. The fixture's storage starts in a folder that does not exist yet, two levels down in a
 * scratch folder.
 */
#include "platform/file_storage.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "process/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Files : testing::Test {
    process::ScratchFolder scratch;
    const fs::path folder = scratch.path() / "not" / "yet there";
    FileStorage storage{folder};
};

TEST_F(Files, AreTheOwnersAloneAndAreNeverSetAsideOverEachOther) {
    EXPECT_EQ(storage.read("save"), std::nullopt);
    std::vector<fs::path> kept;
    for (const char* content : {"first", "second"}) {
        storage.write("save", content);
        EXPECT_EQ(fs::status(folder / "save").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        kept.emplace_back(storage.set_aside("save"));
    }
    EXPECT_EQ(storage.read("save"), std::nullopt);
    EXPECT_EQ(storage.read(kept[0].filename().string()), "first");
    EXPECT_EQ(storage.read(kept[1].filename().string()), "second");
}

TEST_F(Files, OneThatCannotBeReadIsAnErrorAndNotAnAbsence) {
    // Something of that name exists, but it is a directory and has no content to read.
    fs::create_directory(folder / "save");
    EXPECT_THROW(storage.read("save"), engine::StorageError);
}

TEST_F(Files, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
    storage.write("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit falls to 100 bytes; the hard one stays, so the limit can be raised
    // again.
    const rlimit tight{100, usual.rlim_max};
    // The signal's default action would end the process; ignored, it leaves the write to fail with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(storage.write("save", std::string(1000, 'n')), engine::StorageError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(storage.read("save"), "old");
    storage.write("save", "new");
    EXPECT_EQ(storage.read("save"), "new");
}

TEST_F(Files, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
    // Different in letter and length, so a mixed or cut-off file equals neither.
    const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    storage.write("save", versions[0]);
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0; i < 10'000; ++i) storage.write("save", versions[i % 2]);
            // Leaves without running the exit handlers inherited from the test process.
            _exit(0);
        }
        // Over the rounds the wait grows from 0 to 59 * 170 = 10030 microseconds, so the kills
        // land at different points.
        std::this_thread::sleep_for(std::chrono::microseconds(170 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(versions, storage.read("save")), 1) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
