// Platform services: the weekly leaderboard's client. Each command becomes a form of ordered
// fields sent to the command's address; the reply text, or nothing, goes to the caller's listener.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/Routine.h"
#include "services/OxaHttpHelper.h"

class OxaCloud {
 public:
  enum class RequestCommand {
    Register = 0,
    UpdateUserInfo = 1,
    PushScore = 2,
    PullList = 3,
    GetUserName = 4,
    GetServerTime = 5,
    UpdateUserName = 6,
    GetListCount = 7,
    None = 8,
  };

  using Reply = OxaHttpHelper::Reply;
  using Listener = OxaHttpHelper::Callback;
  using Fields = OxaHttpHelper::Fields;

  // Settings: the service's base address (command C is at URL/C) and the application id.
  static constexpr std::string_view UrlSetting = "LeaderboardUrl";
  static constexpr std::string_view AppIdSetting = "LeaderboardAppId";
  static constexpr std::string_view UnsetUid = "qvm";

  static OxaCloud& Instance();

  // The command's name as the service spells it in its addresses ("PullList"); "" for None.
  static std::string_view CommandName(RequestCommand command);
  // URL/<command>, or "" without a service address (every request then fails).
  static std::string GetUrl(RequestCommand command);
  static std::string GetAppid();

  // The device id the service knows this player by, settled and stored on first use.
  std::string GetUid();
  const std::string& UID() const { return uid; }

  Fields GetUrlDic(RequestCommand command, const std::string& info, const std::string& tag, int score, int start,
                   int end, const std::string& month, const std::string& week, const std::string& day);

  engine::RoutineHandle RequestServerSecTime(Listener listener);
  engine::RoutineHandle RequestCloudName(Listener listener);
  engine::RoutineHandle RequestLeaderBoardsData(const std::string& rankTag, int startIdx, int endIdx, Listener listener,
                                                const std::string& month, const std::string& week,
                                                const std::string& day);
  engine::RoutineHandle SubmitScore(const std::string& rankTag, int score, const std::string& infoJsonStr,
                                    Listener listener, const std::string& month, const std::string& week,
                                    const std::string& day);
  engine::RoutineHandle SubmitName(const std::string& name, Listener listener);
  engine::RoutineHandle RegisterUser(const std::string& name, Listener listener);
  // Refuses (nothing sent, the listener hears nothing at once) a record without "nick".
  engine::RoutineHandle UpdateUserInfo(const std::string& infoStr, Listener listener);

  void RequestCountryCode(std::string ipStr, Listener listener);
  engine::Routine RequestCountryCode_C(std::string ipStr, Listener listener);
  engine::Routine RequestIpAddress(Listener listener);

  // The registration record: a new player's user info under `name`.
  static std::string RegistrationRecord(const std::string& name);

  // Reply reading shared by the leaderboard's readers.
  // A JSON object, or nothing when the text is not one.
  static std::optional<engine::Json> ParseObject(std::string_view text);
  // A whole number held to the 32-bit range (a larger one is clamped, never wrapped); nothing
  // when the value is no number.
  static std::optional<std::int32_t> ReadInt(const engine::Json& value);
  // The two-letter country code of a lookup reply ("countryCode"), or nothing when the reply has
  // none or it is anything but two ASCII letters.
  static std::optional<std::string> ReadCountryCode(const Reply& reply);

  std::string uid;

 private:
  engine::RoutineHandle Send(RequestCommand command, Fields fields, Listener listener);
};
