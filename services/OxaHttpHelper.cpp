// Platform services: the HTTP object and its request routines.
#include "services/OxaHttpHelper.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

engine::Handle<OxaHttpHelper> OxaHttpHelper::instance_;

OxaHttpHelper& OxaHttpHelper::Instance() {
  if (OxaHttpHelper* known = instance_.get()) return *known;
  if (OxaHttpHelper* found = engine::Runtime::Current().world.FindFirst<OxaHttpHelper>(true)) {
    instance_.reset(found);
    return *found;
  }
  engine::SceneObject& holder = engine::SceneObject::Create("HttpHelper");
  holder.KeepAcrossLoads();
  OxaHttpHelper& helper = holder.AddComponent<OxaHttpHelper>();
  instance_.reset(&helper);
  return helper;
}

void OxaHttpHelper::OnCreated() {
  if (!instance_) instance_.reset(this);
  object().KeepAcrossLoads();
}

void OxaHttpHelper::OnDestroyed() {
  if (instance_.get() == this) instance_.reset();
}

engine::RoutineHandle OxaHttpHelper::MakeRequest(std::string url, Callback callback, Fields param) {
  try {
    return StartRoutine(PostRequest(PostRequestData{std::move(url), std::move(param), std::move(callback)}),
                        "PostRequest");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A web request could not start: ") + e.what(), &object());
    return {};
  }
}

engine::RoutineHandle OxaHttpHelper::StartGetRequest(std::string url, Fields get, Callback callback) {
  try {
    return StartRoutine(GetRequest(std::move(url), std::move(get), std::move(callback)), "GetRequest");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A web request could not start: ") + e.what(), &object());
    return {};
  }
}

void OxaHttpHelper::RequestCountryCode(std::string ipStr, Callback listener) {
  try {
    StartRoutine(RequestCountryCode_C(std::move(ipStr), std::move(listener)), "RequestCountryCode_C");
  } catch (const std::exception&) {
    // The lookup is retried at the next load; nothing waits on it.
  }
}

namespace {
// Holds the request across frames. The first look comes a frame after the start, so a callback
// never runs inside the call that made the request, whose caller has yet to keep the handle.
// Stopping the routine destroys its frame and with it the request, which aborts the transfer.
bool Finished(const std::shared_ptr<engine::WebRequest>& request) { return request->isDone(); }
}  // namespace

engine::Routine OxaHttpHelper::PostRequest(PostRequestData data) {
  Fields form;
  form.reserve(data.post.size());
  for (auto& [key, value] : data.post)
    if (!key.empty()) form.emplace_back(std::move(key), std::move(value));
  // A map with entries makes a form even when every key was empty: the request stays a POST.
  std::shared_ptr<engine::WebRequest> request =
      data.post.empty() ? engine::WebRequest::Get(std::move(data.url)) : engine::WebRequest::Post(std::move(data.url), form);
  do {
    co_yield nullptr;
  } while (!Finished(request));
  if (data.callback) {
    if (request->hasError())
      data.callback(std::nullopt);
    else
      data.callback(request->text());
  }
}

engine::Routine OxaHttpHelper::GetRequest(std::string url, Fields get, Callback callback) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(engine::UrlWithQuery(url, get));
  do {
    co_yield nullptr;
  } while (!Finished(request));
  if (callback) {
    if (request->hasError())
      callback(std::nullopt);
    else
      callback(request->text());
  }
}

std::string OxaHttpHelper::CountryLookupUrl(std::string_view ipStr) {
  const std::string base = engine::Runtime::Current().Setting(std::string(CountryLookupUrlSetting));
  if (base.empty()) return {};
  return base + engine::PercentEncode(ipStr);
}

engine::Routine OxaHttpHelper::RequestCountryCode_C(std::string ipStr, Callback listener) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(CountryLookupUrl(ipStr));
  do {
    co_yield nullptr;
  } while (!Finished(request));
  if (!request->hasError() && listener) listener(request->text());
}

float OxaHttpHelper::GetProgress(const engine::WebRequest* request) {
  if (!request) return 0.0f;
  if (request->isDone()) return request->hasError() ? 0.9f : 1.0f;
  return request->downloadProgress();
}
