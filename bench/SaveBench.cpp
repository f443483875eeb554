// What one change to the save costs, beside the least that could store the same text.

#include "data/MissionKey.h"
#include "data/SaveGame.h"
#include "data/StaticKeyEnum.h"
#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>

namespace {

using namespace game;
using namespace StaticKeyEnum;
using Clock = std::chrono::steady_clock;

// Builds an object with one entry for each name in the enum, all holding the same number.
template <class Key>
SaveGame::Json counters() {
  SaveGame::Json counters;
  for (const std::string& key : EnumToList<Key>()) counters[key] = 1234;
  return counters;
}

/// The save of a player who owns everything and has worked on every mission.
void fill(SaveGame& save) {
  // Starts from the current save, so nodes not named below keep their values.
  SaveGame::Json document = save.getDataSave();
  document["SkinUnlock"] = EnumToList<SkinId>();
  document["WeaponUnlock"] = EnumToList<WeaponsId>();
  document["HeadUnlock"] = EnumToList<HeadSkinId>();
  document["CostumeUnlock"] = EnumToList<CostumeSkinId>();
  for (const char* node : {"LuckySpinDate", "DailyRewardDate", "DailyDateMission"}) {
    document[node] = "31:01:2026";
  }
  for (const char* node : {"ProcessDailyMission", "ProcessDailyMissionClaim"}) {
    document[node] = counters<game::MissionKey::DailyMissionKey>();
  }
  for (const char* node : {"ProcessMainMission", "ProcessMainMissionClaim"}) {
    document[node] = counters<game::MissionKey::MainMissionKey>();
  }
  for (const char* node : {"campaign_ad_total_view_", "campaign_ad_inter_view",
                           "campaign_ad_video_view", "UserProperty_up_level"}) {
    document[node] = 1234;
  }
  save.setDataSave(document.dump());
}

// Keeps a single text in a one-row SQLite table. One prepared statement serves every commit, so
// parsing SQL is not part of the measured cost.
class BareStore final {
 public:
  explicit BareStore(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &database_);
    // In WAL mode with NORMAL, a commit appends to the log without a sync of its own; syncing is
    // left to checkpoints.
    sqlite3_exec(database_,
                 "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                 "PRAGMA synchronous = NORMAL; CREATE TABLE bare (id INTEGER PRIMARY KEY, text)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database_, "REPLACE INTO bare VALUES (1, ?)", -1, &store_, nullptr);
  }
  ~BareStore() {
    // The statement has to go first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(store_);
    sqlite3_close(database_);
  }

  bool commit(const std::string& text) {
    // A statement that has been stepped must be reset before it can be bound again. SQLITE_STATIC
    // makes SQLite use the caller's bytes without copying them, which holds here because the step
    // runs before `text` can go away. With no open transaction, each step commits by itself.
    sqlite3_reset(store_);
    sqlite3_bind_text(store_, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return sqlite3_step(store_) == SQLITE_DONE;
  }

 private:
  sqlite3* database_ = nullptr;
  sqlite3_stmt* store_ = nullptr;
};

void compareWithBareCommit(benchmark::State& state, const std::filesystem::path& folder) {
  const Engine engine({.prefsFile = folder / "prefs.sqlite"});
  SaveGame& save = Object::create("Save")->add<SaveGame>();
  fill(save);
  BareStore bare(folder / "bare.sqlite");

  // The two take turns, so that both meet the same load on the machine.
  std::chrono::duration<double, std::micro> ours{0};
  std::chrono::duration<double, std::micro> least{0};
  for ([[maybe_unused]] auto iteration : state) {
    const auto began = Clock::now();
    save.setValueNode(StaticVar::keyDataSave::Diamond, 1, false);
    const auto changed = Clock::now();
    // Read after `changed`, so fetching the text counts towards the bare side, not towards the
    // change.
    const std::string text = prefs().getString("DataSave");
    if (!bare.commit(text)) return state.SkipWithError("the bare commit failed");
    least += Clock::now() - changed;
    ours += changed - began;
  }
  state.counters["change_us"] = ours.count() / state.iterations();
  state.counters["bare_us"] = least.count() / state.iterations();
  // Both sums cover the same iterations, so their quotient needs no averaging.
  state.counters["ratio"] = ours / least;
}

void changeFullSave(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("save-bench-{}", getpid());
  // The engine and the bare database live inside this call, so both are destroyed before the
  // folder is removed. The process id in its name keeps simultaneous runs apart.
  compareWithBareCommit(state, folder);
  std::filesystem::remove_all(folder);
}
// The benchmark's own time spans both turns; the counters tell them apart.
BENCHMARK(changeFullSave)->Iterations(10000);

}  // namespace
