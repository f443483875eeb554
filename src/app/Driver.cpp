/*
 * Plays the game from lines of text and reports its state as JSON. A line goes to execute, which
 * finds its first word in a table of commands, checks the number of arguments and calls a handler.
 * Handlers feed the input queue, switch a condition such as pause or network, or let time pass
 * through frame, which steps the engine by a fixed 1/60 s. A touch or key is queued first and a
 * frame run after it, so the game has met the input by the time the state is read. Failures travel
 * as exceptions, which answer turns into a reply.
 */
#include "app/Driver.h"

#include "app/Numbers.h"
#include "app/Observation.h"
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace app {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// At 60 frames a second this is 36,288,000 frames.
constexpr double longestWait = 7 * 24 * 3600;  // seconds
constexpr int settleLimit = 60;                // seconds
constexpr int framesInADrag = 6;

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values) {
  throw CommandError(fmt::format(format, std::forward<Values>(values)...));
}

constexpr std::string_view blanks = " \t\r\n";

// For text that is empty or all blanks, the first search finds nothing and min cuts the whole view
// away. The last search then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Takes the first word off `text`.
std::string takeWord(std::string_view& text) {
  text = trimmed(text);
  // The word is copied before the view moves on. "drag 1 2" gives "drag" and leaves "1 2"; with no
  // blank left, npos makes substr take the rest.
  std::string word(text.substr(0, text.find_first_of(blanks)));
  text = trimmed(text.substr(word.size()));
  return word;
}

double numberFrom(const std::string& word) {
  const auto number = parseNumber<double>(word);
  // The comparison is negated so that NaN, which parses as a number but fails every comparison, is
  // refused along with infinity.
  if (!number || !(std::abs(*number) < 1e9)) fail("\"{}\" is not a number in range", word);
  return *number;
}

int integerFrom(const std::string& word) {
  const auto number = parseNumber<int>(word);
  if (!number) fail("\"{}\" is not a whole number", word);
  return *number;
}

/// Commands count pixels from the top, the engine from the bottom.
Vec2 pointFrom(const std::vector<std::string>& words) {
  // On a screen 960 high, a Y of 100 from the top becomes 860 from the bottom.
  return {numberFrom(words[0]), Screen::height() - numberFrom(words[1])};
}

bool isOnScreen(std::optional<Vec2> point) {
  // A point that clamping leaves unchanged lies within the screen, edges included. No point counts
  // as off screen.
  return point && *point == glm::clamp(*point, Vec2(0), Screen::size());
}

}  // namespace

Driver::Driver(const Options& options) : game_(options), drawsEveryFrame_(options.drawEveryFrame) {
  // This step is given no draw action, so the first frame is drawn separately below.
  game_.engine.step(0);
  if (drawsEveryFrame_) draw();
}

Json Driver::answer(std::string_view line) {
  Json reply{{"ok", true}};
  try {
    execute(line);
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // The state is read after the catch, so a failed command also shows where it left the game.
  // Frames that ran before the failure are not undone.
  reply.update(state());
  return reply;
}

void Driver::execute(std::string_view line) {
  struct Command {
    // The usage text is also the parser's rule: the first word is looked up, the number of blanks
    // is the number of arguments, and an ending of FILE takes the rest of the line as one
    // argument. Keep single blanks between the words.
    std::string_view usage;  // its name, then a word for each argument
    std::function<void(Driver&, const Arguments&)> run;
  };
  static const std::vector<Command> commands{
      {"state", [](Driver&, const Arguments&) {}},
      {"wait SECONDS", &Driver::wait},
      {"settle", &Driver::settle},
      {"tap NAME", &Driver::tap},
      {"drag TOWER FLOOR", &Driver::drag},
      {"press X Y", [](Driver& driver, const Arguments& xy) { driver.press(pointFrom(xy)); }},
      {"move X Y", [](Driver& driver, const Arguments& xy) { driver.move(pointFrom(xy)); }},
      {"release", [](Driver& driver, const Arguments&) { driver.release(); }},
      {"key LETTER", &Driver::key},
      {"pause", [](Driver& driver, const Arguments&) { driver.game_.setInBackground(true); }},
      {"resume", [](Driver& driver, const Arguments&) { driver.game_.setInBackground(false); }},
      {"offline", [](Driver& driver, const Arguments&) { driver.game_.setOnline(false); }},
      {"online", [](Driver& driver, const Arguments&) { driver.game_.setOnline(true); }},
      {"ads MODE", &Driver::setAds},
      {"shot FILE", &Driver::shot},
  };

  const std::string name = takeWord(line);
  // takeWord shortens the view it is given, so the projection takes a copy of the entry and the
  // table's usage stays whole. An empty line gives an empty name, which matches no command.
  const auto command =
      std::ranges::find(commands, name, [](Command known) { return takeWord(known.usage); });
  if (command == commands.end()) fail("unknown command \"{}\"", name);

  Arguments arguments;
  // "shot my file.png" gives the one argument "my file.png", and the exchange empties the line so
  // that the loop below adds nothing. A bare "shot" skips this and fails the count.
  if (command->usage.ends_with("FILE") && !line.empty()) {
    arguments.emplace_back(std::exchange(line, {}));  // a path may hold blanks
  }
  while (!line.empty()) arguments.push_back(takeWord(line));
  // "drag TOWER FLOOR" has two blanks and so needs two arguments. Handlers index their arguments
  // without a check because this one comes first.
  if (std::ssize(arguments) != std::ranges::count(command->usage, ' ')) {
    fail("usage: {}", command->usage);
  }
  command->run(*this, arguments);
}

Json Driver::state() const {
  Json buttons = Json::array();
  for (const auto& button : observe::buttons()) buttons.push_back(button.name);
  const std::string ad = game_.fullScreenAd();
  const EngineStats stats = game_.engine.stats();
  // Time is rounded to microseconds, so 1/60 s reads as 0.016667. The drawing figures test
  // display_ instead of calling display(), because asking for the state must not open a display;
  // they are 0 until one is open.
  return {{"time", std::round(Time::realNow() * 1e6) / 1e6},
          {"scene", Scenes::activeName()},
          {"errors", Errors::count()},
          {"ad", ad.empty() ? Json() : Json(ad)},
          {"panels", observe::panels()},
          {"buttons", buttons},
          {"texts", observe::texts()},
          {"prefs", observe::prefs()},
          {"level", observe::level()},
          {"stats",
           {{"objects", stats.objects},
            {"sequences", stats.sequences},
            {"tweens", stats.tweens},
            {"drawCalls", display_ ? display_->drawCalls() : 0},
            {"textureBytes", display_ ? display_->textureBytes() : 0}}}};
}

void Driver::frame() {
  game_.engine.step(1.0 / framesPerSecond, drawsEveryFrame_ ? Action([this] { draw(); }) : nullptr);
}

Display& Driver::display() {
  if (!display_) display_.emplace(DisplayDef{.width = Screen::width(), .height = Screen::height()});
  return *display_;
}

void Driver::draw() {
  display().draw();
  display().present();
}

void Driver::wait(const Arguments& arguments) {
  const double duration = numberFrom(arguments[0]);
  if (duration < 0 || duration > longestWait) fail("a wait lasts from 0 to {} s", longestWait);
  // The wait is rounded to whole frames: 0.5 s runs 30, 0.01 s runs 1 and 0.005 s runs none.
  for (long left = std::lround(duration * framesPerSecond); left > 0; --left) frame();
}

void Driver::settle(const Arguments& /*arguments*/) {
  // The game is looked at before each frame, so one that has already settled runs none. After 3600
  // frames there is one last look before the failure. An ad that is up ends the wait as well.
  for (int left = settleLimit * framesPerSecond;; --left) {
    if (observe::levelTakesInputOrIsOver() || game_.isAdUp()) return;
    if (left == 0) fail("nothing settled in {} s", settleLimit);
    frame();
  }
}

void Driver::tap(const Arguments& arguments) {
  const auto buttons = observe::buttons();
  // The name must be as state lists it, with its #0 or #1 where several buttons share one. The
  // position is already in the engine's coordinates, so it is not flipped as typed ones are.
  const auto button = std::ranges::find(buttons, arguments[0], &observe::NamedButton::name);
  if (button == buttons.end()) fail("no button \"{}\" can be reached", arguments[0]);
  press(button->screenPosition);
  release();
}

void Driver::drag(const Arguments& arguments) {
  const int tower = integerFrom(arguments[0]);
  const int floor = integerFrom(arguments[1]);
  const std::optional<Vec2> from = observe::heroFloorOnScreen();
  const std::optional<Vec2> to = observe::floorOnScreen(tower, floor);
  // Both ends are checked before the press, so a refused drag leaves no finger down.
  if (!isOnScreen(from)) fail("the hero is not on screen");
  if (!isOnScreen(to)) fail("floor {} of tower {} is not on screen", floor, tower);
  press(*from);
  // The finger moves by sixths and the last move lands on the target itself. With the press and
  // the release, a drag takes 8 frames. The cast keeps i / 6 from being a whole-number division.
  for (int i = 1; i <= framesInADrag; ++i) {
    move(glm::mix(*from, *to, static_cast<float>(i) / framesInADrag));
  }
  release();
}

void Driver::key(const Arguments& arguments) {
  const std::string& word = arguments[0];
  // toupper is undefined for negative values, hence the cast to unsigned char. Words from takeWord
  // are not empty here, so word[0] exists.
  const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (word.size() != 1 || letter < 'A' || letter > 'Z') fail("\"{}\" is not a letter", word);
  // The frame between down and up lets the game see the key held.
  if (!Application::isPaused()) service<InputQueue>().keyDown(letter);
  frame();
  if (!Application::isPaused()) service<InputQueue>().keyUp(letter);
  frame();
}

void Driver::setAds(const Arguments& arguments) {
  const auto mode = enumFromName<platform::AdMode>(arguments[0]);
  if (!mode) fail("\"{}\" is not fill, nofill or showfail", arguments[0]);
  game_.setAdMode(*mode);
}

void Driver::shot(const Arguments& arguments) {
  // Draws the present state afresh, so a shot works without drawing every frame, and no game time
  // passes.
  draw();
  display().capture().savePng(arguments[0]);
}

// In the background a touch goes to some other application.
void Driver::press(Vec2 position) {
  if (!Application::isPaused()) service<InputQueue>().press(position);
  frame();
}

void Driver::move(Vec2 position) {
  if (!Application::isPaused()) service<InputQueue>().move(position);
  frame();
}

void Driver::release() {
  // Passed on even while paused, unlike a press or a move, so a touch begun before the pause can
  // still end.
  service<InputQueue>().release();
  frame();
}

}  // namespace app
