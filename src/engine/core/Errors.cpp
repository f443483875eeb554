/*
 * Counts and logs the exception being handled, with the count starting over at each launch.
 */
#include "engine/core/Errors.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine {

namespace {
PerRun<int> errorCount;
}

int Errors::count() { return errorCount; }

void Errors::reportCurrent(std::string_view where) {
  ++*errorCount;
  try {
    // Rethrows to learn the type, so the caller must be inside a catch block.
    throw;
  } catch (const std::exception& error) {
    Log::error("Exception in {}: {}", where, error.what());
  } catch (...) {
    Log::error("Unknown exception in {}", where);
  }
}

}  // namespace engine
