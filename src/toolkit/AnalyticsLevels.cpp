/*
 * Builds and sends the events for a level's start and end. Each method takes the level record from
 * ZepLevelTracking, writes the first-time flag into it, and for the end also the win value, and
 * only then turns it into parameters. Both resources pass through the same loops, and one the
 * level does not have leaves no parameters behind. The end event is built twice, because its two
 * parameter lists differ in the balance they give.
 */
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepLevelTracking.h"

namespace ZepToolKit {

namespace {

using enum LevelTrackingEventEnum::LevelTrackingEvent;

/// Which balance "level_end" gives for a resource. The two back ends' reports are built on
/// different ones.
enum class Balance { AtStart, AtEnd };

// Ties the three parameter names of one resource to its three numbers, so the loops below need no
// separate code for the first and the second resource.
struct Resource {
  // Only kNoResource (-1) means absent. An amount of 0 is a real balance and is still sent.
  bool exists() const { return amount != LevelEvent::kNoResource; }

  LevelTrackingEvent amountName, inName, outName;
  int amount, in, out;
};

std::array<Resource, 2> resourcesOf(const LevelEvent& level) {
  return {{{resource_amount, resource_in, resource_out, level.resourceAmount, level.resourceIn,
            level.resourceOut},
           {resource_amount_type_2, resource_in_type_2, resource_out_type_2,
            level.resourceAmountType2, level.resourceInType2, level.resourceOutType2}}};
}

EventParameters startParameters(const LevelEvent& level) {
  EventParameters parameters{{level_name, level.levelName}, {level_mode, level.levelMode}};
  for (const Resource& resource : resourcesOf(level)) {
    if (resource.exists()) parameters.emplace_back(resource.amountName, resource.amount);
  }
  parameters.emplace_back(is_first_time, level.isFirstTimeStart);
  return parameters;
}

EventParameters endParameters(const LevelEvent& level, Balance balance) {
  EventParameters parameters{{level_name, level.levelName}, {level_mode, level.levelMode}};
  for (const Resource& resource : resourcesOf(level)) {
    // Skips the amount, in and out parameters together, so a missing resource never appears in
    // part.
    if (!resource.exists()) continue;
    // Widening before the subtraction keeps large counters from overflowing an int. With amount
    // 100, in 30 and out 50, AtEnd reports 100 - 20 = 80 and AtStart reports 100.
    const std::int64_t change =
        balance == Balance::AtEnd ? std::int64_t{resource.in} - resource.out : 0;
    parameters.insert(parameters.end(), {{resource.amountName, resource.amount + change},
                                         {resource.inName, resource.in},
                                         {resource.outName, resource.out}});
  }
  parameters.insert(parameters.end(), {{result, level.result},
                                       {is_first_time, level.isFirstTimeEnd},
                                       {is_win, level.isWin},
                                       {play_time, level.playTime},
                                       {inter_show, level.interShow},
                                       {video_reward, level.videoReward},
                                       {banner_show, level.bannerShow},
                                       {native_show, level.nativeShow},
                                       {mrec_show, level.mrecShow},
                                       {aoa_show, level.aoaShow},
                                       {revenue_in_level, level.revenueInLevel}});
  return parameters;
}

}  // namespace

void ZepAnalytics::LevelStartEvent(ZepLevelTracking& levelTracking) {
  if (!EnableAnalytics) return;
  LevelEvent& level = levelTracking.eventLevelPlay.value();
  // Written into the record before startParameters reads it; in the other order the event would
  // carry the old flag.
  level.isFirstTimeStart = levelTracking.isFirstTimeStart();
  send(nameOf(level_start), startParameters(level));
}

void ZepAnalytics::LevelEndEvent(ZepLevelTracking& levelTracking) {
  if (!EnableAnalytics) return;
  LevelEvent& level = levelTracking.eventLevelPlay.value();
  level.isFirstTimeEnd = levelTracking.isFirstTimeEnd();
  level.isWin = levelTracking.isWin();
  // The two lists have the same names in the same order and differ only in the resource amounts.
  // The order of the arguments tells send which list is which, so they must not be swapped.
  send(nameOf(level_end), endParameters(level, Balance::AtEnd),
       endParameters(level, Balance::AtStart));
}

}  // namespace ZepToolKit
