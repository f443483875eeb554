#include "ads/util/FileLoader.h"

#include "data/Prelude.h"
#include "engine/http/Http.h"

namespace ZepToolKit {

Sequence FileLoader::LoadFile(std::string url, bool debug) {
  const auto answer = Http::send({.url = std::move(url)});
  while (!*answer) co_await nextFrame();

  const HttpResponse& response = **answer;
  if (response.ok()) {
    result_ = response.body;
  } else if (debug) {
    Log::warning("Could not download config file {}",
                 response.status == 0 ? response.error : fmt::format("HTTP {}", response.status));
  }
}

}  // namespace ZepToolKit
