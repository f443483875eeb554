/*
 * Tests the journal, which appends one JSON object per line to a file: when it rotates, how it
 * escapes text, and how it copes with writes that fail or stop halfway. The tests read the files
 * back.
 */
#include "support/EngineTest.h"
#include "support/Journals.h"
#include "platform/local/Journal.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace platform {
namespace {

using support::readJournal;
using testing::ElementsAre;

class JournalTest : public support::EngineTest {
 protected:
  // Must be declared before file, whose initialiser uses it.
  support::TempDir folder;
  const std::filesystem::path file = folder.path() / "j";
};

TEST_F(JournalTest, RotatesWhenFullCountingWhatEarlierRunsWrote) {
  // A line such as {"n":1} takes 8 bytes with its newline, so two fill the limit of 16. The third
  // run rotates 1 and 2 away, and the fifth replaces them with 3 and 4.
  for (int run = 1; run <= 5; ++run) Journal(file, 16).append({{"n", run}});
  EXPECT_THAT(readJournal(folder.path() / "j.1"), ElementsAre(R"({"n":3})", R"({"n":4})"));
  EXPECT_THAT(readJournal(file), ElementsAre(R"({"n":5})"));
}

TEST_F(JournalTest, AnyTextStaysOnOneValidLine) {
  // The line break is escaped, and the byte 0xff, which is not valid UTF-8, becomes the
  // replacement character.
  Journal(file).append({{"text", "a\nb\xff"}});
  EXPECT_THAT(readJournal(file), ElementsAre("{\"text\":\"a\\nb\uFFFD\"}"));
}

TEST_F(JournalTest, WarnsOnceWhileItCannotWriteAndThenRecovers) {
  // The parent folder does not exist yet, so opening the file fails.
  Journal journal(file / "inner");
  journal.append({{"n", 1}});
  journal.append({{"n", 2}});
  EXPECT_EQ(logged("Cannot write"), 1);

  std::filesystem::create_directory(file);
  journal.append({{"n", 3}});
  EXPECT_THAT(readJournal(file / "inner"), ElementsAre(R"({"n":3})"));
}

TEST_F(JournalTest, KeepsOnlyWholeLinesWhenAWriteIsCutShort) {
  // As a process killed while it wrote leaves it.
  std::ofstream(file) << "{\"n\":1}\n{\"n\":";
  Journal journal(file);
  journal.append({{"n", 2}});

  // As a full disk does.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  // Leaves room for 4 of the line's 8 bytes.
  const rlimit tight{std::filesystem::file_size(file) + 4, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  journal.append({{"n", 3}});
  // The limit covers the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  Journal(file).append({{"n", 4}});
  EXPECT_THAT(readJournal(file), ElementsAre(R"({"n":1})", R"({"n":2})", R"({"n":4})"));
}

}  // namespace
}  // namespace platform
