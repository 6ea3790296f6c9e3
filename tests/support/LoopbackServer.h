// Test support: an HTTP server on 127.0.0.1 and an ephemeral port, run on a thread of its own,
// that records every request (form fields in the order sent) and answers with scripted replies.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string body;
  // Body fields (or, for a GET, query fields) in the order they came, decoded.
  std::vector<std::pair<std::string, std::string>> fields;

  const std::string* Field(const std::string& key) const {
    for (const auto& [k, v] : fields)
      if (k == key) return &v;
    return nullptr;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& f : fields) keys.push_back(f.first);
    return keys;
  }
};

struct ScriptedReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  // Held until Release(): a server slower than any time-out.
  bool hold = false;
};

class LoopbackServer {
 public:
  using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

  // Port 0: any free port (port() tells which); a port that cannot be had leaves port() at -1.
  explicit LoopbackServer(int port = 0) {
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    if (port > 0)
      port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
    else
      port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) return;
    // The socket listens once bound: a request made before the thread accepts waits in the backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost (and the join would wait for ever).
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  bool listening() const { return port_ > 0; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The reply for a path ("/PullList"); paths without one answer 404.
  void Reply(const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void Reply(const std::string& path, std::string body) { Reply(path, ScriptedReply{200, std::move(body)}); }
  // A handler answers every path (after the fixed replies).
  void SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  // Lets every held reply go (and every later one).
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    cv_.notify_all();
  }
  void Stop() {
    if (!thread_.joinable()) return;
    Release();
    server_.stop();
    thread_.join();
  }

  std::vector<RecordedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::size_t RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
  }
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : Requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (auto& r : Requests()) out.push_back(r.path);
    return out;
  }

  // Ordered fields of a form-encoded text.
  static std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
      std::size_t end = text.find('&', start);
      if (end == std::string::npos) end = text.size();
      const std::string part = text.substr(start, end - start);
      const std::size_t eq = part.find('=');
      const std::string key = eq == std::string::npos ? part : part.substr(0, eq);
      const std::string value = eq == std::string::npos ? std::string() : part.substr(eq + 1);
      out.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
      if (end == text.size()) break;
      start = end + 1;
    }
    return out;
  }

 private:
  void Serve(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest rec;
    rec.method = req.method;
    rec.path = req.path;
    rec.body = req.body;
    if (req.method == "POST") {
      rec.fields = ParseForm(req.body);
    } else {
      const std::size_t q = req.target.find('?');
      if (q != std::string::npos) rec.fields = ParseForm(req.target.substr(q + 1));
    }
    ScriptedReply reply{404, "no reply scripted"};
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(rec);
      auto it = replies_.find(req.path);
      if (it != replies_.end())
        reply = it->second;
      else
        handler = handler_;
    }
    if (handler) reply = handler(rec);
    if (reply.hold) {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return released_; });
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, ScriptedReply> replies_;
  Handler handler_;
  std::vector<RecordedRequest> requests_;
  bool released_ = false;
};

}  // namespace testsupport
