// Platform services: the leaderboard client's commands, fields, device id and reply reading.
#include "services/OxaCloud.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/RuntimeReset.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Runtime.h"
#include "engine/Web.h"
#include "profile/GameDataInfo.h"
#include "services/TopRunData.h"
#include "services/TopRunManager.h"

namespace {
// Empty until the first Instance() call and emptied again by the reset callback, so a reference to
// the client must not be kept across a runtime reset.
std::optional<OxaCloud> instance;
bool resetRegistered = false;

std::string Setting(std::string_view key) { return engine::Runtime::Current().Setting(std::string(key)); }

// The default real-number text of a whole number of milliseconds: plain digits.
std::string RealText(double value) {
  // Fixed notation keeps an exponent out of the id. The millisecond counts passed here have 13
  // digits, so 64 characters leave ample room.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Adds at most one period field, and the longest period given wins: month, then week, then day.
// With an empty month, week "201833" and day "5", only week=201833 is sent; with all three empty
// the form has no period at all.
void AddPeriod(OxaCloud::Fields& fields, const std::string& month, const std::string& week, const std::string& day) {
  if (!month.empty())
    fields.emplace_back("month", month);
  else if (!week.empty())
    fields.emplace_back("week", week);
  else if (!day.empty())
    fields.emplace_back("day", day);
}
}  // namespace

OxaCloud& OxaCloud::Instance() {
  // The client and the lookup hook are cleared together because the block below installs the hook
  // only when it makes a client. Clearing just one of them would leave the two out of step.
  RuntimeReset::Once(resetRegistered, [] {
    instance.reset();
    TopRunData::countryLookup = nullptr;
  });
  // The client is made before the hooks are installed, so a hook that calls Instance() finds this
  // object instead of entering the block again.
  if (!instance) {
    instance.emplace();
    // The profile's record asks for its country through the client; the answer reaches the
    // record through the profile, which may have been made anew by then.
    TopRunData::countryLookup = [](TopRunData&) {
      Instance().RequestCountryCode({}, [](const Reply& reply) {
        // A reply that comes while no profile exists is dropped.
        if (GameDataInfo::Existing()) GameDataInfo::Instance().TopRunData().RequestCountryCodeListener(reply);
      });
    };
    TopRunManager::InstallClockRequests();
  }
  return *instance;
}

// There is no default case, so None and a value outside the enum both end at the empty name, which
// GetUrl turns into an empty address.
std::string_view OxaCloud::CommandName(RequestCommand command) {
  switch (command) {
    case RequestCommand::Register: return "Register";
    case RequestCommand::UpdateUserInfo: return "UpdateUserInfo";
    case RequestCommand::PushScore: return "PushScore";
    case RequestCommand::PullList: return "PullList";
    case RequestCommand::GetUserName: return "GetUserName";
    case RequestCommand::GetServerTime: return "GetServerTime";
    case RequestCommand::UpdateUserName: return "UpdateUserName";
    case RequestCommand::GetListCount: return "GetListCount";
    case RequestCommand::None: break;
  }
  return {};
}

// Trailing slashes are stripped before the single separator is added, so a base of "host/api//"
// and PullList give "host/api/PullList".
std::string OxaCloud::GetUrl(RequestCommand command) {
  std::string base = Setting(UrlSetting);
  const std::string_view name = CommandName(command);
  if (base.empty() || name.empty()) return {};
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + std::string(name);
}

std::string OxaCloud::GetAppid() { return Setting(AppIdSetting); }

// Tries three sources in turn: the stored id, the device's identifier, then one made from the
// clock. An empty stored id and the UnsetUid mark both count as not settled. Most forms call this,
// so merely building one can store a new id.
std::string OxaCloud::GetUid() {
  std::string id = TopRunManager::GetDeviceUid();
  if (id.empty() || id == UnsetUid) {
    id = engine::SystemInfo::deviceUniqueIdentifier();
    if (id.empty()) {
      // A clock of 1700000000000 and a draw of 250 give the id "1700000000250". A double holds
      // whole numbers of this size exactly, so no digit is lost on the way to text.
      const double millis = static_cast<double>(engine::WallClock::UtcNow().ToUnixMilliseconds()) +
                            engine::Runtime::Current().random.Next(1, 999);
      id = RealText(millis);
    }
    // Storing the id is what keeps it stable: without this a clock-made id would differ at the
    // next call, and the service would see another player.
    TopRunManager::UpdateDeviceUid(id);
  }
  // UID() returns this copy, so it is empty until GetUid has run once on this client.
  uid = id;
  return id;
}

// One argument list serves all commands, and each case reads only the arguments it needs; callers
// pass empty strings and zeros for the rest. Every case but None adds at least the appid, which
// matters because OxaHttpHelper::PostRequest turns an empty field list into a GET.
OxaCloud::Fields OxaCloud::GetUrlDic(RequestCommand command, const std::string& info, const std::string& tag, int score,
                                     int start, int end, const std::string& month, const std::string& week,
                                     const std::string& day) {
  Fields f;
  switch (command) {
    case RequestCommand::Register:
    case RequestCommand::UpdateUserInfo:
      f.emplace_back("uid", GetUid());
      f.emplace_back("appid", GetAppid());
      // Empty info leaves the field out rather than sending it blank.
      if (!info.empty()) f.emplace_back("info", info);
      break;
    case RequestCommand::PushScore:
      f.emplace_back("uid", GetUid());
      f.emplace_back("appid", GetAppid());
      f.emplace_back("tag", tag);
      f.emplace_back("score", engine::ToText(score));
      if (!info.empty()) f.emplace_back("info", info);
      AddPeriod(f, month, week, day);
      break;
    case RequestCommand::PullList:
      f.emplace_back("uid", GetUid());
      f.emplace_back("appid", GetAppid());
      f.emplace_back("tag", tag);
      f.emplace_back("start", engine::ToText(start));
      f.emplace_back("end", engine::ToText(end));
      AddPeriod(f, month, week, day);
      break;
    case RequestCommand::GetUserName:
    case RequestCommand::GetServerTime:
      // The same device id as above, but these commands name the field "uuid" instead of "uid".
      f.emplace_back("uuid", GetUid());
      f.emplace_back("appid", GetAppid());
      break;
    case RequestCommand::UpdateUserName:
      f.emplace_back("uuid", GetUid());
      f.emplace_back("appid", GetAppid());
      // The new name travels in the info argument and, unlike info elsewhere, is sent even when
      // empty.
      f.emplace_back("nick", info);
      break;
    case RequestCommand::GetListCount:
      // The count concerns a whole list, so no user id is sent and none gets settled here.
      f.emplace_back("appid", GetAppid());
      f.emplace_back("tag", tag);
      AddPeriod(f, month, week, day);
      break;
    case RequestCommand::None:
      break;
  }
  return f;
}

// The listener hears at least one frame later, since the request routine yields before it first
// looks at the result. If the routine cannot start, the handle is empty and the listener is not
// called.
engine::RoutineHandle OxaCloud::Send(RequestCommand command, Fields fields, Listener listener) {
  return OxaHttpHelper::Instance().MakeRequest(GetUrl(command), std::move(listener), std::move(fields));
}

engine::RoutineHandle OxaCloud::RequestServerSecTime(Listener listener) {
  return Send(RequestCommand::GetServerTime, GetUrlDic(RequestCommand::GetServerTime, {}, {}, 0, 0, 0, {}, {}, {}),
              std::move(listener));
}

engine::RoutineHandle OxaCloud::RequestCloudName(Listener listener) {
  return Send(RequestCommand::GetUserName, GetUrlDic(RequestCommand::GetUserName, {}, {}, 0, 0, 0, {}, {}, {}),
              std::move(listener));
}

engine::RoutineHandle OxaCloud::RequestLeaderBoardsData(const std::string& rankTag, int startIdx, int endIdx,
                                                        Listener listener, const std::string& month,
                                                        const std::string& week, const std::string& day) {
  // An empty list reply is no reply.
  Listener forward = [listener = std::move(listener)](const Reply& reply) {
    // The wrapper itself is never an empty function, so PostRequest's own check for a callback
    // always passes. A null listener has to be caught here, as calling an empty std::function
    // throws.
    if (!listener) return;
    if (reply && reply->empty())
      listener(std::nullopt);
    else
      listener(reply);
  };
  return Send(RequestCommand::PullList,
              GetUrlDic(RequestCommand::PullList, {}, rankTag, 0, startIdx, endIdx, month, week, day),
              std::move(forward));
}

// GetUrlDic takes the info before the tag, the reverse of the order here; both are strings, so a
// swap would compile unnoticed.
engine::RoutineHandle OxaCloud::SubmitScore(const std::string& rankTag, int score, const std::string& infoJsonStr,
                                            Listener listener, const std::string& month, const std::string& week,
                                            const std::string& day) {
  return Send(RequestCommand::PushScore,
              GetUrlDic(RequestCommand::PushScore, infoJsonStr, rankTag, score, 0, 0, month, week, day),
              std::move(listener));
}

engine::RoutineHandle OxaCloud::SubmitName(const std::string& name, Listener listener) {
  return Send(RequestCommand::UpdateUserName, GetUrlDic(RequestCommand::UpdateUserName, name, {}, 0, 0, 0, {}, {}, {}),
              std::move(listener));
}

// Uses the same keys as TopRunData::ToUserInfo, so PopulateFromJson can read the record back.
// Building it as JSON also escapes quotes and backslashes in the name.
std::string OxaCloud::RegistrationRecord(const std::string& name) {
  engine::Json record = engine::Json::object();
  record["c"] = "NOTSET";
  record["w"] = "201833";
  record["g"] = 0;
  record["s"] = 0;
  record["b"] = 0;
  record["nick"] = name;
  return engine::DumpJson(record);
}

engine::RoutineHandle OxaCloud::RegisterUser(const std::string& name, Listener listener) {
  return Send(RequestCommand::Register,
              GetUrlDic(RequestCommand::Register, RegistrationRecord(name), {}, 0, 0, 0, {}, {}, {}),
              std::move(listener));
}

engine::RoutineHandle OxaCloud::UpdateUserInfo(const std::string& infoStr, Listener listener) {
  // This is a plain substring search; the text is not parsed here. The listener runs inside this
  // call, before the caller has the handle, whereas a sent request answers in a later frame.
  if (infoStr.empty() || infoStr.find("nick") == std::string::npos) {
    if (listener) listener(std::nullopt);
    return {};
  }
  return Send(RequestCommand::UpdateUserInfo,
              GetUrlDic(RequestCommand::UpdateUserInfo, infoStr, {}, 0, 0, 0, {}, {}, {}), std::move(listener));
}

// No handle comes back, so the caller cannot stop the lookup, and a failed one stays silent.
void OxaCloud::RequestCountryCode(std::string ipStr, Listener listener) {
  OxaHttpHelper::Instance().RequestCountryCode(std::move(ipStr), std::move(listener));
}

// The parameters are taken by value because the routine's frame outlives the call; references
// could dangle after the first yield. Calling this only creates the routine, and the caller has to
// run it.
engine::Routine OxaCloud::RequestCountryCode_C(std::string ipStr, Listener listener) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(OxaHttpHelper::CountryLookupUrl(ipStr));
  do {
    co_yield nullptr;
  } while (!request->isDone());
  if (!request->hasError() && listener) listener(request->text());
}

// A failed request ends the routine without calling the listener, so a caller must not wait on an
// answer.
engine::Routine OxaCloud::RequestIpAddress(Listener listener) {
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Get(Setting(OxaHttpHelper::PublicAddressUrlSetting));
  do {
    co_yield nullptr;
  } while (!request->isDone());
  if (!request->hasError() && listener) listener(request->text());
}

// Valid JSON of another kind is refused too: "[1]" parses but gives nothing, so readers can look
// up keys without checking the type again.
std::optional<engine::Json> OxaCloud::ParseObject(std::string_view text) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

std::optional<std::int32_t> OxaCloud::ReadInt(const engine::Json& value) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  // Unsigned values must be tested first, since is_number_integer is true for them as well. Read
  // as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the clamp.
  if (value.is_number_unsigned()) {
    const std::uint64_t v = value.get<std::uint64_t>();
    // The comparison is made unsigned, before any narrowing: 3000000000 becomes 2147483647.
    return static_cast<std::int32_t>(v > static_cast<std::uint64_t>(hi) ? hi : static_cast<std::int64_t>(v));
  }
  if (value.is_number_integer()) return static_cast<std::int32_t>(std::clamp(value.get<std::int64_t>(), lo, hi));
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
    // must leave here. Infinities are refused as well, not clamped.
    if (!std::isfinite(d)) return std::nullopt;
    // Fractions are cut toward zero, so -2.7 gives -2. Clamping comes before the cast because
    // converting an out-of-range double is undefined; both limits are exact as doubles.
    return static_cast<std::int32_t>(std::clamp(std::trunc(d), static_cast<double>(lo), static_cast<double>(hi)));
  }
  return std::nullopt;
}

std::optional<std::string> OxaCloud::ReadCountryCode(const Reply& reply) {
  if (!reply || reply->empty()) return std::nullopt;
  const std::optional<engine::Json> json = ParseObject(*reply);
  if (!json || json->empty()) return std::nullopt;
  const auto it = json->find("countryCode");
  if (it == json->end() || !it->is_string()) return std::nullopt;
  const std::string code = it->get<std::string>();
  // Plain range checks keep the test independent of the locale and of bytes with a negative char
  // value, which std::isalpha does not accept uncast.
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // The size is tested first so both indexes exist. Letter case is kept: "de" is returned as "de".
  if (code.size() != 2 || !letter(code[0]) || !letter(code[1])) return std::nullopt;
  return code;
}
