// Platform services: the game's web requests, each a routine on the one HTTP object that polls
// its request once a frame and answers through a callback with the reply text, or with nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Web.h"

class OxaHttpHelper : public engine::Component {
 public:
  // The reply text, or nothing when the request failed.
  using Reply = std::optional<std::string>;
  using Callback = std::function<void(const Reply&)>;
  // Form fields in the order they are sent.
  using Fields = engine::WebFields;

  struct PostRequestData {
    std::string url;
    Fields post;
    Callback callback;
  };

  // Settings: the country lookup's JSON address (the address asked about is appended to its
  // path) and the public-address service. Neither is bundled; without one the lookup fails.
  static constexpr std::string_view CountryLookupUrlSetting = "CountryLookupUrl";
  static constexpr std::string_view PublicAddressUrlSetting = "PublicAddressUrl";

  // The known component, else one in the scene, else a new "HttpHelper" object with one.
  static OxaHttpHelper& Instance();

  // Starts the request routine "PostRequest"; its handle stops it without a callback. No handle
  // when it could not start.
  engine::RoutineHandle MakeRequest(std::string url, Callback callback, Fields param);
  // Starts a GET with the fields in the address; nothing in the game uses it.
  engine::RoutineHandle StartGetRequest(std::string url, Fields get, Callback callback);
  // Looks up the country of `ipStr` (empty: the caller's own address); the listener hears only
  // of a reply.
  void RequestCountryCode(std::string ipStr, Callback listener);

  engine::Routine PostRequest(PostRequestData data);
  engine::Routine GetRequest(std::string url, Fields get, Callback callback);
  engine::Routine RequestCountryCode_C(std::string ipStr, Callback listener);

  // 0 without a request, 1 when done without error, 0.9 when done with one, else the part of the
  // reply received.
  static float GetProgress(const engine::WebRequest* request);
  // The country lookup's address for `ipStr`, which is percent-encoded into the path.
  static std::string CountryLookupUrl(std::string_view ipStr);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static engine::Handle<OxaHttpHelper> instance_;
};
