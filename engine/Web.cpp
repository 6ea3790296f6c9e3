// Platform layer: web requests on libcurl's multi interface, advanced once a frame by the runtime.
#include "engine/Web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <mutex>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {
namespace {

// libcurl and its TLS stack are loaded on the first request, not with the program: most sessions
// never ask the web for anything, and the libraries alone hold some 7 MB of memory.
struct CurlApi {
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
  CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
  CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
};

template <class F>
bool Bind(void* library, F& fn, const char* name) {
  fn = reinterpret_cast<F>(dlsym(library, name));
  return fn != nullptr;
}

// None when the library cannot be loaded: every request then fails, and that is said once.
const CurlApi* Curl() {
  static const CurlApi* loaded = []() -> const CurlApi* {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      Log::Error(std::string("Web: libcurl could not be loaded; web requests fail: ") + (why ? why : "unknown"));
      return nullptr;
    }
    static CurlApi api;
    const bool bound = Bind(library, api.global_init, "curl_global_init") &&
                       Bind(library, api.easy_init, "curl_easy_init") &&
                       Bind(library, api.easy_setopt, "curl_easy_setopt") &&
                       Bind(library, api.easy_getinfo, "curl_easy_getinfo") &&
                       Bind(library, api.easy_cleanup, "curl_easy_cleanup") &&
                       Bind(library, api.easy_strerror, "curl_easy_strerror") &&
                       Bind(library, api.multi_init, "curl_multi_init") &&
                       Bind(library, api.multi_add_handle, "curl_multi_add_handle") &&
                       Bind(library, api.multi_remove_handle, "curl_multi_remove_handle") &&
                       Bind(library, api.multi_perform, "curl_multi_perform") &&
                       Bind(library, api.multi_info_read, "curl_multi_info_read") &&
                       Bind(library, api.multi_poll, "curl_multi_poll") &&
                       Bind(library, api.multi_cleanup, "curl_multi_cleanup");
    if (!bound) {
      Log::Error("Web: the libcurl found lacks a function the game needs; web requests fail");
      return nullptr;
    }
    api.global_init(CURL_GLOBAL_DEFAULT);
    return &api;
  }();
  return loaded;
}

bool IsHttpAddress(std::string_view url) {
  const auto starts = [&](std::string_view prefix) {
    return url.size() > prefix.size() && EqualsIgnoreCase(url.substr(0, prefix.size()), prefix);
  };
  return starts("http://") || starts("https://");
}

double RealNow() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->time.realtimeSinceStartup : 0.0;
}

// The reply is kept up to the system's limit; past it the transfer is refused.
struct BodySink {
  std::string* body;
  std::size_t limit;
  bool* overLimit;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  if (request->body->size() + bytes > request->limit) {
    *request->overLimit = true;
    return 0;
  }
  request->body->append(data, bytes);
  return bytes;
}

}  // namespace

std::string FormEncode(const WebFields& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    if (!out.empty()) out += '&';
    out += PercentEncode(key);
    out += '=';
    out += PercentEncode(value);
  }
  return out;
}

std::string UrlWithQuery(std::string_view url, const WebFields& fields) {
  std::string out(url);
  if (!fields.empty()) {
    out += '?';
    out += FormEncode(fields);
  }
  return out;
}

// ---- WebRequest ---------------------------------------------------------------------------

WebRequest::WebRequest(Token, std::string url, bool post) : url_(std::move(url)), post_(post) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = std::make_shared<WebRequest>(Token{}, std::move(url), false);
  Runtime::Current().Get<WebSystem>().Start(*request);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebFields& fields) {
  auto request = std::make_shared<WebRequest>(Token{}, std::move(url), true);
  request->form_ = FormEncode(fields);
  Runtime::Current().Get<WebSystem>().Start(*request);
  return request;
}

WebRequest::~WebRequest() {
  if (system_) system_->Remove(*this);
}

float WebRequest::downloadProgress() const {
  if (done_) return 1.0f;
  if (!easy_) return 0.0f;
  // A request with a handle was started, so the library is there.
  const CurlApi* curl = Curl();
  curl_off_t now = 0;
  curl_off_t total = 0;
  curl->easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_SIZE_DOWNLOAD_T, &now);
  curl->easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
}

void WebRequest::Abort() {
  if (done_) return;
  if (system_) system_->Remove(*this);
  Finish("aborted");
}

void WebRequest::Finish(std::string error) {
  done_ = true;
  error_ = std::move(error);
}

// ---- WebSystem ----------------------------------------------------------------------------

WebSystem::WebSystem() {
  running_.reserve(8);
  ended_.reserve(8);
}

WebSystem::~WebSystem() {
  // Requests that outlive the runtime read as aborted.
  while (!running_.empty()) running_.back()->Abort();
  if (multi_) Curl()->multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebSystem::Start(WebRequest& request) {
  request.startedAt_ = RealNow();
  if (request.url_.empty()) {
    request.Finish("no address");
    return;
  }
  if (!IsHttpAddress(request.url_)) {
    request.Finish("not an http or https address");
    return;
  }
  const CurlApi* curl = Curl();
  if (curl && !multi_) multi_ = curl->multi_init();
  CURL* easy = curl && multi_ ? curl->easy_init() : nullptr;
  if (!easy) {
    request.Finish("the web layer could not start a request");
    return;
  }
  auto* sink = new BodySink{&request.body_, maxReplyBytes, &request.overLimit_};
  curl->easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
  curl->easy_setopt(easy, CURLOPT_PRIVATE, sink);
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, sink);
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Only the two web schemes, and no hops to addresses the caller did not give.
  curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
  curl->easy_setopt(easy, CURLOPT_USERAGENT, "runner");
  if (request.post_) {
    curl->easy_setopt(easy, CURLOPT_POST, 1L);
    curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form_.size()));
    curl->easy_setopt(easy, CURLOPT_POSTFIELDS, request.form_.c_str());
  } else {
    curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  if (curl->multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl->easy_cleanup(easy);
    delete sink;
    request.Finish("the web layer could not start a request");
    return;
  }
  request.easy_ = easy;
  request.system_ = this;
  running_.push_back(&request);
}

void WebSystem::Remove(WebRequest& request) {
  if (request.easy_) {
    // A request with a handle was started, so the library is there.
    const CurlApi* curl = Curl();
    CURL* easy = static_cast<CURL*>(request.easy_);
    BodySink* sink = nullptr;
    curl->easy_getinfo(easy, CURLINFO_PRIVATE, &sink);
    curl->multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl->easy_cleanup(easy);
    delete sink;
    request.easy_ = nullptr;
  }
  request.system_ = nullptr;
  auto it = std::find(running_.begin(), running_.end(), &request);
  if (it != running_.end()) running_.erase(it);
}

void WebSystem::Poll() {
  if (running_.empty()) return;
  const CurlApi* curl = Curl();
  int stillRunning = 0;
  curl->multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
  int left = 0;
  while (CURLMsg* msg = curl->multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(running_.begin(), running_.end(),
                           [&](const WebRequest* r) { return r->easy_ == msg->easy_handle; });
    if (it == running_.end()) continue;
    WebRequest& request = **it;
    const CURLcode result = msg->data.result;
    long status = 0;
    curl->easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = status;
    std::string error;
    if (request.overLimit_)
      error = "the reply is larger than " + ToText(static_cast<std::uint64_t>(maxReplyBytes)) + " bytes";
    else if (result != CURLE_OK)
      error = curl->easy_strerror(result);
    else if (status >= 400)
      error = "HTTP status " + ToText(static_cast<std::int64_t>(status));
    ended_.push_back(&request);
    request.error_ = std::move(error);
  }
  for (WebRequest* request : ended_) {
    std::string error = std::move(request->error_);
    Remove(*request);
    request->Finish(std::move(error));
  }
  ended_.clear();
  const double now = RealNow();
  for (std::size_t i = running_.size(); i-- > 0;) {
    WebRequest& request = *running_[i];
    if (now - request.startedAt_ < timeoutSeconds) continue;
    Remove(request);
    request.Finish("timed out");
  }
}

void WebSystem::WaitForActivity(int milliseconds) {
  if (running_.empty() || milliseconds <= 0) return;
  int fds = 0;
  Curl()->multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, &fds);
}

}  // namespace engine
