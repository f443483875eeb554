/*
 * Tests the scripted driver in two ways: inside this process through launch and driver->answer,
 * and as a separate program through runProgram, which feeds it a script and collects its exit
 * status, output and log. Refused commands, repeatable runs, presets and bad start options are
 * covered, followed by the window's letterbox arithmetic.
 */
#include "support/GameTest.h"
#include "app/Window.h"
#include "engine/assets/Assets.h"

#include <fmt/core.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

struct DriverTest : support::GameTest {
  struct Outcome {
    int status;
    std::string output;
    std::string log;
  };

  /// Runs one of the two programs from another folder, with no display.
  Outcome runProgram(const std::string& commandLine, const std::string& input = "") const {
    // The shell enters the temporary folder first, so relative names such as bad.json and
    // fight.png resolve there. The command line stays unquoted after the folder so that the shell
    // splits it into a program name and its arguments.
    const std::string command =
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}'/{} <'{}' >output 2>log",
                    folder.path().string(), engine::Assets::root().parent_path().string(),
                    commandLine, folder.write("input", input).string());
    const int status = std::system(command.c_str());
    // The value from std::system is a wait status, from which WEXITSTATUS takes the program's own
    // exit code.
    return {WEXITSTATUS(status), engine::readFile(folder.path() / "output"),
            engine::readFile(folder.path() / "log")};
  }
};

TEST_F(DriverTest, ABadCommandIsExplainedAndTakesNoTime) {
  launch();
  const std::pair<const char*, const char*> cases[]{
      {"jump", "unknown command"},       {"wait", "usage: wait SECONDS"},
      {"state now", "usage: state"},     {"wait soon", "not a number"},
      {"wait nan", "not a number"},      {"wait -1", "from 0"},
      {"tap tapPlay", "can be reached"}, {"drag 1 0", "not on screen"},
      {"drag 1.5 0", "not a whole"},     {"key 7", "not a letter"},
      {"ads maybe", "not fill"},         {"shot /no/such folder/a.png", "/no/such folder/a.png"},
  };
  for (const auto& [command, error] : cases) {
    const Json answer = driver->answer(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << command;
    // The cases share one driver, so a refused command that moved the clock would also fail the
    // cases after it.
    EXPECT_EQ(answer["time"], 0) << command;
  }
}

TEST_F(DriverTest, TheSameSeedAndInputGiveTheSameRunDrawnOrNot) {
  const std::string first = "wait 8\ndrag 1 0\nwait 1\n";
  const std::string rest = "settle\ndrag 1 1\nwait 12\n";
  const auto lastState = [&](const std::string& script) {
    const Outcome run = runProgram(
        "outnumber-drive --seed 7 --ads nofill --date 2026-01-31T12:00:00Z", first + script + rest);
    // Each command prints an answer, and the last "{"ok"" in the output starts the final one, that
    // of "wait 12".
    Json state = Json::parse(run.output.substr(run.output.rfind("{\"ok\"")));
    // These two figures depend on whether a picture was drawn, so they must go before the drawn
    // and undrawn runs are compared.
    state["stats"].erase("drawCalls");
    state["stats"].erase("textureBytes");
    return state;
  };
  const Json undrawn = lastState("");
  EXPECT_THAT(undrawn["panels"], testing::Contains("winPanel"));
  EXPECT_EQ(undrawn, lastState("shot fight.png\n"));
  EXPECT_TRUE(engine::readFile(folder.path() / "fight.png").starts_with("\x89PNG"));
}

TEST_F(DriverTest, AScriptCanDragAsSoonAsTheFirstLevelSettles) {
  launch({"--ads", "nofill"});
  play("settle");
  moveTo(1, 0);
  EXPECT_EQ(level()["hero"]["floor"], Json({1, 0}));
}

TEST_F(DriverTest, PresetsAreIntegersWhereTheyReadAsSuch) {
  // The text splits at its first equals sign, so Note keeps "a=b". Big does not fit 32 bits and
  // stays text.
  launch({"--set", "Coin=-12", "--set", "Note=a=b", "--set", "Big=99999999999", "--set", "None="});
  const Json prefs = state()["prefs"];
  EXPECT_EQ(prefs["Coin"], -12);
  EXPECT_EQ(prefs["Note"], "a=b");
  EXPECT_EQ(prefs["Big"], "99999999999");
  EXPECT_EQ(prefs["None"], "");
}

TEST_F(DriverTest, ABadStartGetsAClearErrorAndAFailingStatus) {
  folder.write("bad.json", R"({"towerDatas": 3})");
  launch();  // holds the save in "data"
  const std::pair<const char*, const char*> cases[]{
      {"outnumber-drive --size 540", "--size"},
      {"outnumber-drive --date 2026-02-30T00:00:00Z", "--date"},
      {"outnumber-drive --seed -1", "--seed"},
      {"outnumber-drive --set Coin", "KEY=VALUE"},
      {"outnumber-drive --ads some", "--ads"},
      {"outnumber-drive --level bad.json", "bad.json"},
      {"outnumber-drive --level missing.json", "missing.json"},
      {"outnumber-drive --data data", "prefs.sqlite"},
      {"outnumber --draw", "--draw"},
      {"outnumber --data other", "display"},
  };
  for (const auto& [commandLine, error] : cases) {
    const Outcome run = runProgram(commandLine, "state\n");
    EXPECT_THAT(run.status, testing::AnyOf(1, 2)) << commandLine;
    EXPECT_THAT(run.log, HasSubstr(error)) << commandLine;
    // Empty output shows that the program gave up before it answered the "state" command waiting
    // on its input.
    EXPECT_EQ(run.output, "") << commandLine;
  }
}

TEST(Window, IsLetterboxedOnlyBeyondTheShapesThatTheGameFits) {
  EXPECT_EQ(app::Window::letterboxed({540, 960}), glm::ivec2(540, 960));
  // A wide window keeps its height and gets 1080 * 3 / 4 = 810 of width; the narrow one below
  // keeps its width and gets 300 * 7 / 3 = 700 of height.
  EXPECT_EQ(app::Window::letterboxed({1920, 1080}), glm::ivec2(810, 1080));
  EXPECT_EQ(app::Window::letterboxed({300, 1000}), glm::ivec2(300, 700));
}

}  // namespace
