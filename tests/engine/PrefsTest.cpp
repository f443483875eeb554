/*
 * Checks that stored settings survive closing, a killed process, damaged files, a second opener
 * and a full disk. Tests write through one Prefs, let it close, then open the same path again to
 * see what reached the file. That order matters, because a path that is still open refuses another
 * opener. The fixture picks a folder named after the process and deletes it after each test, so
 * tests start with no file.
 */
#include "engine/prefs/Prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public testing::Test {
 protected:
  ~PrefsTest() override { fs::remove_all(folder); }

  // Nothing here creates the folder; opening a Prefs has to. The name is fixed before any fork, so
  // a child uses its parent's folder.
  const fs::path folder = fs::temp_directory_path() / ("prefs-test-" + std::to_string(getpid()));
  const std::string path = folder / "prefs.sqlite";
};

/// While it lives, no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers just the soft limit. The hard limit is kept, since an ordinary process could not
    // raise it again afterwards.
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit goes back up before the signal's handler returns, so no write can meet the limit
    // with the default action in place, which ends the process.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // Runs before the constructor's body lowers the limit. With the signal ignored, a write past the
  // limit fails with an error instead of ending the process.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PrefsTest, EntriesKeepTheirTypeAndBytesAcrossLaunches) {
  // Holds a zero byte and a quote, so it breaks if it is cut at the zero or pasted into a
  // statement. The length of 22 is needed to get past the zero.
  const std::string awkward("12\0'; DROP TABLE prefs", 22);
  {
    Prefs prefs(path);
    prefs.setInt("old", 1);
    prefs.removeAll();
    prefs.setInt("number", -7);
    prefs.setString("digits", "12");
    prefs.setString("empty", "");
    prefs.setString(awkward, awkward);
    prefs.setInt("gone", 1);
    prefs.remove("gone");
  }
  const Prefs prefs(path);
  EXPECT_EQ(prefs.entries(),
            (Prefs::Entries{{"number", -7}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
  // Types are not converted: digits stored as text are no number, so the fallback comes back, and
  // the same holds the other way round.
  EXPECT_EQ(prefs.getInt("digits", 5), 5);
  EXPECT_EQ(prefs.getString("number", "none"), "none");
}

TEST_F(PrefsTest, AKilledProcessKeepsEveryWriteThatHadReturned) {
  // The last count lies beyond the point where SQLite folds its log back into the file.
  for (const int writesBeforeKill : {1, 7, 150, 999, 1300}) {
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Prefs prefs(path);
      for (int n = 1;; ++n) {
        prefs.setInt("count", n);
        // Reports n after setInt has returned, which is the promise under test. The child loops
        // until it is killed, and _exit keeps it from running the parent's cleanup.
        if (write(acknowledgements[1], &n, sizeof n) < 0) _exit(1);
      }
    }
    // With this end still open in the parent, the read below would never see the end of the pipe.
    close(acknowledgements[1]);
    int returned = 0;
    // Reads on after the kill, since the writer may have reported further counts before it died.
    // The last one read is what must have been kept.
    while (read(acknowledgements[0], &returned, sizeof returned) > 0) {
      if (returned == writesBeforeKill) kill(writer, SIGKILL);
    }
    close(acknowledgements[0]);
    // Waits until the writer is gone before its file is opened again.
    waitpid(writer, nullptr, 0);

    ASSERT_GE(returned, writesBeforeKill);
    // The kill can land after a write was stored but before it was reported, hence one more is
    // allowed.
    EXPECT_THAT(Prefs(path).getInt("count"), testing::AnyOf(returned, returned + 1));
  }
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
  Prefs(path).setString("text", std::string(20000, 'x'));
  // The text alone takes 20000 bytes, so cutting the file to 6000 is sure to lose part of it.
  fs::resize_file(path, 6000);
  EXPECT_TRUE(Prefs(path).entries().empty());

  const std::string rubbish(500, '?');
  std::ofstream(path) << rubbish;
  Prefs(path).setInt("fresh", 1);

  EXPECT_EQ(Prefs(path).getInt("fresh"), 1);
  // Each damaged file is kept at its full length under a name of its own; the second must not
  // replace the first.
  EXPECT_EQ(fs::file_size(path + ".damaged"), 6000u);
  EXPECT_EQ(fs::file_size(path + ".damaged-2"), rubbish.size());
}

TEST_F(PrefsTest, ASecondCopyIsRefusedAndHarmsNothing) {
  Prefs(path).setInt("coins", 1);
  {
    Prefs first(path);
    EXPECT_THAT([&] { Prefs second(path); },
                testing::ThrowsMessage<PrefsError>(testing::HasSubstr("another copy")));
    // The refused opener must leave the first one able to write.
    first.setInt("coins", 2);
  }
  EXPECT_EQ(Prefs(path).getInt("coins"), 2);
}

TEST_F(PrefsTest, WritesRefusedByAFullDiskLandOnceThereIsRoom) {
  Prefs(path).setInt("level", 3);
  {
    // Held in an optional so that the shortage can end while prefs is still open.
    std::optional<FullDisk> fullDisk(std::in_place);
    Prefs prefs(path);
    prefs.setInt("coins", 10);
    prefs.setInt("gems", 2);
    // Kept for later, because a failure report might itself go to a file that cannot grow yet.
    const bool isSavedWhileFull = prefs.flush();
    fullDisk.reset();

    EXPECT_FALSE(isSavedWhileFull);
    // The refused values stay readable in memory, and the next flush writes them.
    EXPECT_EQ(prefs.getInt("coins"), 10);
    EXPECT_TRUE(prefs.flush());
  }
  // Opened afresh, the file holds both late values and the one from before the disk was full.
  EXPECT_EQ(Prefs(path).entries(), (Prefs::Entries{{"level", 3}, {"coins", 10}, {"gems", 2}}));
}

}  // namespace
}  // namespace engine
