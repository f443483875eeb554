/*
 * Runs HTTP requests side by side on one curl multi handle. `begin` wraps a request in a
 * `Transfer`, which adds its own easy handle; `advance` moves all of them along and calls `finish`
 * on those that ended, which writes through a reference into the caller's answer. Curl keeps raw
 * pointers into a `Transfer`, so it must stay at the address where it was made.
 */
#include "engine/http/Transfers.h"

#include <curl/curl.h>

#include <stdexcept>

namespace engine {

class Transfers::Transfer final {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, std::optional<HttpResponse>& answer)
      : multi_(multi), easy_(curl_easy_init()), answer_(answer) {
    if (!easy_) throw std::runtime_error("Could not start a request");
    configure(request.url);
    if (request.postBody) post(*request.postBody, request.contentType);
    curl_multi_add_handle(multi_, easy_);
  }

  // Cancels the transfer if it is still under way. The handle has to leave the multi handle before
  // its cleanup, and the headers go last because curl uses the list without copying it.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Any HTTP status is an answer, so a 404 arrives with a status and no error. On failure, the
  // part of the body that had come in is not passed on.
  void finish(CURLcode result) {
    if (result != CURLE_OK) {
      answer_ = {.error = curl_easy_strerror(result)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    answer_ = {.status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  // Curl passes an item size of 1, so `count` is in bytes. Returning a different number would
  // abort the transfer.
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
  }

  void configure(const std::string& url) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Or cancelling would hold up the frame until a slow name look-up had ended.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
    // Lets `advance` get from a curl handle back to this object.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  }

  void post(const std::string& body, const std::string& contentType) {
    headers_ = curl_slist_append(headers_, ("Content-Type: " + contentType).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // Has to precede the body: curl then copies this many bytes, where it would otherwise stop at
    // the first zero byte.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::optional<HttpResponse>& answer_;
};

Transfers::Transfers() : multi_(curl_multi_init()) {
  if (!multi_) throw std::runtime_error("Could not start the HTTP client");
}

// The transfers must be gone by now, since each removes itself from this handle when it is
// destroyed.
Transfers::~Transfers() { curl_multi_cleanup(multi_); }

std::shared_ptr<Transfers::Transfer> Transfers::begin(const HttpRequest& request,
                                                      std::optional<HttpResponse>& answer) {
  return std::make_shared<Transfer>(multi_, request, answer);
}

void Transfers::advance() {
  int remaining = 0;
  curl_multi_perform(multi_, &remaining);
  // Reading a message takes it off curl's queue, so a transfer is finished once, though its handle
  // stays added until the `Transfer` is dropped.
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->finish(message->data.result);
  }
}

void Transfers::wait(std::chrono::milliseconds limit) {
  // Sleeps even when there is no socket to watch, unlike curl_multi_wait, so a loop around it does
  // not spin.
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace engine
