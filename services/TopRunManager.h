// Platform services: the game's standing with the leaderboard service. Registers the device,
// tracks one running request per command, holds commands back until the device is registered,
// drops requests left unanswered for 30 s and awards the weekly medals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "services/OxaCloud.h"

class TopRunManager : public engine::Component {
 public:
  using Reply = OxaCloud::Reply;
  using Listener = OxaCloud::Listener;
  using RequestCommand = OxaCloud::RequestCommand;

  static constexpr float outTime = 30.0f;
  static constexpr std::string_view DeviceUidPreference = "DeviceUid";
  static constexpr std::string_view ScorePreference = "Score";

  // One tracked or held-back request.
  struct RequestData {
    RequestData(RequestCommand command, engine::RoutineHandle handle);

    RequestCommand command;
    engine::RoutineHandle handle;
    float time = 0;
    bool waiting = false;
    Listener listener;
    std::string name;
    std::string info;
    int score = 0;
    int start = 0;
    int end = 0;
    std::string month;
    std::string week;
    std::string day;
    // A pull of a past week's own row, sent to settle that week's medal: the reply of this
    // request, and of no other, awards it.
    bool medalPull = false;

    // Stops the running request and forgets it.
    void Clear();
  };

  // Made on first use on a new "TopRunManager" object (which does not survive scene loads).
  static TopRunManager& Instance();
  // The manager when one exists; never makes one.
  static TopRunManager* Existing();
  // Points the server clock's fetches, pushes and pulls at the manager (made on their first use).
  static void InstallClockRequests();

  void Init();
  void RequestCloudName(Listener listener);
  static std::string GetDeviceUid();
  static void UpdateDeviceUid(const std::string& uid);
  void RequestCountryCode(Listener listener);
  void GetServerTime(Listener listener);
  void Register(const std::string& name, Listener listener);
  void PushScore(int highestScore, const std::string& month, const std::string& week, const std::string& day,
                 Listener listener);
  void UpdateUserName(const std::string& name, Listener listener);
  void UpdateUserInfo(const std::string& info, Listener listener);
  void PullList(const std::string& tag, int start, int end, const std::string& month, const std::string& week,
                const std::string& day, Listener listener);
  void Request(const RequestData& data);

  RequestData* FindRequesetData(RequestCommand command);
  RequestData& ResetRequestData(RequestCommand command, engine::RoutineHandle handle);

  void GetUserNameListener(const Reply& reply);
  void RegisterListener(const Reply& reply);
  void GetServerTimeListener(const Reply& reply);
  void PushScoreListener(const Reply& reply);
  void UpdateUserNameListener(const Reply& reply);
  void UpdateUserInfoListener(const Reply& reply);
  // `medalPull`: the reply answers a pull of a past week's own row.
  void RequestLeaderBoardsListener(const Reply& reply, bool medalPull);
  void RequestCountryCodeListener(const Reply& reply);

  const std::vector<RequestData>& requestDataForWWW() const { return requests_; }
  bool hasRegister() const { return hasRegister_; }
  bool isActive() const { return isActive_; }
  // A past week's own row has been asked for and its reply is awaited.
  bool updateMadal() const;

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  // The caller's listener first, the manager's own second (unless the manager is gone by then).
  Listener Both(Listener caller, void (TopRunManager::*own)(const Reply&));
  void SendPullList(const std::string& tag, int start, int end, const std::string& month, const std::string& week,
                    const std::string& day, Listener listener, bool medalPull);
  void RemoveRequest(RequestCommand command);
  void SetRegistered(bool registered);
  static bool Online();
  static float Now();

  static engine::Handle<TopRunManager> instance_;
  std::vector<RequestData> requests_;
  bool hasRegister_ = false;
  bool isActive_ = false;
  bool initialised_ = false;
};
