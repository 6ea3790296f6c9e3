// Platform layer: web requests (GET, and POST of an ordered form) run without threads: the
// runtime advances every transfer once a frame, and a request stopped midway is aborted and freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class WebSystem;

// Form fields in the order they are sent; a key may repeat.
using WebFields = std::vector<std::pair<std::string, std::string>>;

// "k1=v1&k2=v2" with keys and values percent-encoded (application/x-www-form-urlencoded).
std::string FormEncode(const WebFields& fields);
// The address followed by "?" and the encoded fields, or the address alone when there are none.
std::string UrlWithQuery(std::string_view url, const WebFields& fields);

// One request. It starts when made and is done once a reply, an error or the time-out came;
// dropping the last reference to a running request aborts it.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  // A form-encoded POST; the fields go in the body in their order.
  static std::shared_ptr<WebRequest> Post(std::string url, const WebFields& fields);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isPost() const { return post_; }
  bool isDone() const { return done_; }
  // Any failure: no address, refused or unreachable host, a reply status of 400 or more, a
  // reply past the size limit, the time-out, an abort.
  bool hasError() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // The reply body (also of an error status, for diagnosis).
  const std::string& text() const { return body_; }
  long responseCode() const { return status_; }
  // 0 to 1: the part of the reply received, when its length is known.
  float downloadProgress() const;
  // Stops the transfer now; the request reads as done with the error "aborted".
  void Abort();

 private:
  friend class WebSystem;
  struct Token {};

 public:
  WebRequest(Token, std::string url, bool post);

 private:
  void Finish(std::string error);

  std::string url_;
  std::string form_;
  std::string body_;
  std::string error_;
  WebSystem* system_ = nullptr;
  void* easy_ = nullptr;
  double startedAt_ = 0;
  long status_ = 0;
  bool post_ = false;
  bool done_ = false;
  bool overLimit_ = false;
};

// The transfers of one runtime. Each frame, before the components' frame notices, it advances
// them and marks those that ended; nothing is called back from here.
class WebSystem : public Module {
 public:
  WebSystem();
  ~WebSystem() override;

  void BeforeFrame() override { Poll(); }
  void Poll();
  // Waits up to `milliseconds` of wall time for network activity on the running transfers (or
  // returns at once when none runs); for tools and tests that step frames faster than a network.
  void WaitForActivity(int milliseconds);
  std::size_t RunningCount() const { return running_.size(); }

  // Seconds of the runtime's real time after which a request ends with the error "timed out".
  double timeoutSeconds = 60;
  // A reply body longer than this ends the request with an error instead of filling memory.
  std::size_t maxReplyBytes = 8u << 20;

 private:
  friend class WebRequest;
  void Start(WebRequest& request);
  void Remove(WebRequest& request);

  void* multi_ = nullptr;
  std::vector<WebRequest*> running_;
  std::vector<WebRequest*> ended_;
};

}  // namespace engine
