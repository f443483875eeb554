/*
 * Posts raw log data over HTTP and supplies the date text and country code that go with such logs.
 * There are three ways to post: RestClientPOST returns at once and logs from a callback, while
 * PostRequest and HttpWebRequest are sequences that wait on the shared post helper. They differ on
 * failure, as PostRequest logs it and HttpWebRequest throws. The country code is guessed from the
 * device's language, not from its location.
 */
#include "toolkit/LogRawController.h"

#include "data/RealTime.h"
#include "platform/Device.h"
#include "engine/core/Services.h"
#include "engine/http/Http.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace game {

namespace {

using enum platform::Language;

/// A language that is not listed counts as unknown.
constexpr std::string_view kUnknownCountry = "US";
// Searched from the top, and the first match wins. Several languages may share a country: all
// three Chinese entries give "CN".
constexpr std::pair<platform::Language, std::string_view> COUTRY_CODES[] = {
    {Afrikaans, "ZA"},
    {Arabic, "SA"},
    {Basque, "US"},
    {Belarusian, "BY"},
    {Bulgarian, "BG"},
    {Catalan, "ES"},
    {Chinese, "CN"},
    {ChineseSimplified, "CN"},
    {ChineseTraditional, "CN"},
    {Czech, "CZ"},
    {Danish, "DK"},
    {Dutch, "BE"},
    {English, "US"},
    {Estonian, "EE"},
    {Faroese, "FO"},
    {Finnish, "FI"},
    {French, "FR"},
    {German, "DE"},
    {Greek, "GR"},
    {Hebrew, "IL"},
    {Hungarian, "HU"},
    {Icelandic, "IS"},
    {Indonesian, "ID"},
    {Italian, "IT"},
    {Japanese, "JP"},
    {Korean, "KR"},
    {Latvian, "LV"},
    {Lithuanian, "LT"},
    {Norwegian, "NO"},
    {Polish, "PL"},
    {Portuguese, "PT"},
    {Romanian, "RO"},
    {Russian, "RU"},
    {SerboCroatian, "RS"},
    {Slovak, "SK"},
    {Slovenian, "SI"},
    {Spanish, "ES"},
    {Swedish, "SE"},
    {Thai, "TH"},
    {Turkish, "TR"},
    {Ukrainian, "UA"},
    {Vietnamese, "VN"}};

std::string successName(int status) {
  constexpr std::string_view kNames[] = {
      "OK",        "Created",      "Accepted",      "NonAuthoritativeInformation",
      "NoContent", "ResetContent", "PartialContent"};
  // A status below 200 wraps to a huge unsigned index, so the one comparison covers both ends. 204
  // gives index 4, "NoContent", while 207 is past the table and comes back as "207".
  const auto index = static_cast<std::size_t>(status - 200);
  return index < std::size(kNames) ? std::string(kNames[index]) : std::to_string(status);
}

std::string describeFailure(const HttpResponse& response) {
  // Status 0 means that no HTTP response arrived, so the transport's error text is all there is to
  // report.
  if (response.status == 0) return "ConnectionError   " + response.error;
  return fmt::format("ProtocolError   HTTP {}", response.status);
}

/// `response` belongs to the sequence that awaits this one, so it outlives the waits.
Sequence post(std::string url, std::string data, HttpResponse* response) {
  co_await physicsStep();
  const auto answer = Http::send({.url = url, .postBody = data});
  while (!*answer) co_await nextFrame();
  *response = **answer;
}

}  // namespace

void LogRawController::whenCreated() {
  if (!instance) instance = this;
}

// countryCode is set only after a physics step and half a second more, so code that reads it
// earlier sees its previous value.
Sequence LogRawController::GetCountryCode() {
  co_await physicsStep();
  co_await seconds(0.5f);
  countryCode = ToCountryCode(service<platform::Device>().language());
}

std::string_view LogRawController::ToCountryCode(platform::Language language) {
  for (const auto& [known, code] : COUTRY_CODES) {
    if (known == language) return code;
  }
  return kUnknownCountry;
}

std::string LogRawController::getDate(bool isLongDate) {
  std::string text = RealTime::checkValidationDateString(RealTime::instance->dateString);
  // With the colons turned into spaces, the stream below can split the date and the time alike at
  // whitespace.
  std::ranges::replace(text, ':', ' ');
  std::string day, month, year, hour, minute, second;
  // The text must be in the order day, month, year, time. "05 03 2024 14:07:09" gives
  // "20240305140709" in the long form and "20240305" in the short one. Parts are joined as they
  // stand, without padding, and a missing part stays empty.
  std::istringstream(text) >> day >> month >> year >> hour >> minute >> second;
  return year + month + day + (isLongDate ? hour + minute + second : "");
}

void LogRawController::RestClientPOST(std::string url, std::string data, std::string headerLog) {
  // The body is copied rather than moved, because the callback logs the same data later. It
  // captures its own copies, as this method has returned by then.
  Http::send({.url = std::move(url), .postBody = data}, this,
             [data, headerLog](const HttpResponse& response) {
               // Any response is logged with its status, 404 as much as 200; only a request with
               // no response goes unlogged.
               if (response.status != 0) Log::info("{}{}   {}", headerLog, response.status, data);
             });
}

Sequence LogRawController::PostRequest(std::string url, std::string data, std::string headerLog) {
  // Lives in this sequence's frame, so the pointer given to post stays valid across its waits.
  HttpResponse response;
  co_await post(url, data, &response);
  if (response.ok()) {
    Log::info("{} done: {}", headerLog, data);
  } else {
    Log::info("{} error: {}", headerLog, describeFailure(response));
  }
}

Sequence LogRawController::HttpWebRequest(std::string url, std::string data,
                                          std::string headerLog) {
  HttpResponse response;
  co_await post(url, data, &response);
  // Throwing ends the sequence here, so the "done" line is written only for a successful response.
  if (!response.ok()) throw std::runtime_error(describeFailure(response));
  Log::info("{} done: {}  {}", headerLog, successName(response.status), data);
}

}  // namespace game
