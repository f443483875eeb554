/*
 * Runs one list of drags through both the game and the solver's model and compares the two boards.
 * The open functions load the level into the model, launch the game with the same text and compare
 * the opening boards; playAndCompare then goes on from there, so open must come first. The level
 * data, its placement and the model's snapshots are kept between the calls.
 */
#include "levels/PlayThrough.h"

#include "data/LevelLoader.h"
#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

#include <fstream>

namespace support {
namespace {

std::string resultName(solver::Result result) {
  switch (result) {
    case solver::Result::Won:
      return "win";
    case solver::Result::Lost:
      return "lose";
    // Playing has no name of its own and must match the empty result of a running game.
    default:
      return "";
  }
}

}  // namespace

void PlayThroughTest::open(const Json& level, int index, const solver::Placement& where) {
  const std::string text = level.dump();
  data = game::readLevel(engine::JsonReader::fromText(text, "level"));
  placement = where;
  // Also drops the snapshots of a level opened earlier, leaving just the opening one.
  model = solver::replay(data, {}, placement);

  Arguments arguments = remoteConfig({{"data_weapons_ads_panel", ""}});
  arguments.insert(arguments.end(), {"--level", folder.write("level.json", text).string()});
  if (!data.isShowPopupAds) arguments.insert(arguments.end(), {"--ads", "nofill"});
  launchToMenu({{"Level", index}}, arguments);
  tap("tapPlay");
  if (data.isShowPopupAds) {
    // The level is played for a video; the weapons for one then stay unwatched.
    waitForPanel("RewardAdsPlayPanel");
    tap("watchAdsPlayPanel");
    watchAd();
    // Must wait until the video for the level has been watched, as it takes away the ads for the
    // weapons too.
    play("ads nofill");
  }
  play("settle");
  wait(
      1.5);  // the level start ends a second after the input comes on, with the second level's hint
  compare(model.front(), 0);
}

void PlayThroughTest::open(const std::string& file) {
  const solver::Placement where = solver::placementOf(file);
  std::ifstream in(file);
  // Challenges are played as a campaign level past the hints; the rules are the same.
  const bool isCampaign = where.list == solver::Placement::List::Campaign;
  open(Json::parse(in), isCampaign ? where.number - 1 : 30,
       isCampaign ? where : solver::Placement{});
}

void PlayThroughTest::playAndCompare(const std::vector<solver::Move>& moves) {
  std::vector<solver::Move> played;
  for (const solver::Move move : moves) {
    // Drags left over once the model has a result are not played.
    if (model.back().result != solver::Result::Playing) break;
    played.push_back(move);
    model = solver::replay(data, played, placement);
    // The model gives the opening snapshot and one more per drag, so a shorter list means that it
    // did not accept this one.
    ASSERT_EQ(model.size(), played.size() + 1) << "the model refuses the drag";
    play(fmt::format("drag {} {}", move.tower, move.floor));
    play("settle");
    compare(model.back(), played.size());
    if (HasFailure()) return;
  }
}

void PlayThroughTest::compare(const solver::Snapshot& expected, std::size_t drags) const {
  const Json board = level();
  ASSERT_FALSE(board.is_null()) << "no board after " << drags << " drags";
  // Hides the member of the same name. Its keys decide what is compared.
  const Json model{
      {"result", resultName(expected.result)},
      {"pair", {expected.pair[0], expected.pair[1]}},
      {"hero",
       {{"floor", {expected.hero.tower, expected.hero.floor}}, {"number", expected.number}}},
      {"towers", expected.towers}};
  // Starting from a copy and overwriting its keys leaves out whatever else the board reports.
  Json game = model;
  for (const auto& [key, value] : model.items()) game[key] = board[key];
  // The board has null here while the level goes on, the model an empty string.
  if (game["result"].is_null()) game["result"] = "";
  EXPECT_EQ(game.dump(), model.dump()) << "the game, then the model, after " << drags << " drags";
}

}  // namespace support
