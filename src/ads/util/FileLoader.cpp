/*
 * Loads a text from a local file or over HTTP as a coroutine, bringing both to an HttpResponse so
 * that one check handles either.
 */
#include "ads/util/FileLoader.h"

#include "data/Prelude.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/http/Http.h"

namespace ZepToolKit {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// The HTTP client itself reads no files.
HttpResponse readLocalFile(const std::string& path) {
  try {
    // Status 200 lets a local read pass the same ok() test as a download.
    return {.status = 200, .body = readFile(path)};
  } catch (const AssetError& error) {
    return {.error = error.what()};
  }
}

}  // namespace

Sequence FileLoader::LoadFile(std::string url, bool debug) {
  HttpResponse response;
  if (url.starts_with(kFileScheme)) {
    response = readLocalFile(url.substr(kFileScheme.size()));
  } else {
    const auto answer = Http::send({.url = std::move(url)});
    while (!*answer) co_await nextFrame();
    response = **answer;
  }

  if (response.ok()) {
    // Set only on success; a failure leaves the earlier result in place.
    result_ = response.body;
  } else if (debug) {
    Log::warning("Could not download config file {}",
                 response.status == 0 ? response.error : fmt::format("HTTP {}", response.status));
  }
}

}  // namespace ZepToolKit
