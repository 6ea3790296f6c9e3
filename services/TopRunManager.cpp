// Platform services: the top-run manager's request queue, registration, replay, time-out and
// weekly medals.
#include "services/TopRunManager.h"

#include <algorithm>
#include <limits>

#include "core/util/RealTimeTracker.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"

// Keeps the device's registration, its request queue and the weekly medals in step with the
// leaderboard service. Init asks for the cloud name; that reply either marks the device as
// registered or leads on to Register. Commands issued before then are stored with their arguments,
// and OnFrame replays them once the device is registered and neither of those two requests is
// still tracked. Replies come back through listeners, which drop the tracked record and then apply
// the result to the profile. A leaderboard reply whose week key differs from the current week
// starts a second pull, and that pull's reply settles the medal.
engine::Handle<TopRunManager> TopRunManager::instance_;

namespace {
// The quotation marks belong to the mark, so a bare word status in a reply does not match, only
// the quoted form used for a JSON member.
constexpr std::string_view kStatusMark = "\"status\"";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TopRunData& Record() { return GameDataInfo::Instance().TopRunData(); }

// A JSON object with a "status" member: the service's word that it does not know the device.
bool IsStatusObject(const std::string& text) {
  // A reply that ParseObject gives nothing for, such as a plain name, counts as not being a
  // status.
  const std::optional<engine::Json> json = OxaCloud::ParseObject(text);
  return json && json->contains("status");
}

// Stops at the largest 32-bit value: 4 gives 5, but 2147483647 stays as it is, because signed
// overflow would be undefined.
std::int32_t PlusOne(std::int32_t v) { return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1; }
}  // namespace

// ---- RequestData --------------------------------------------------------------------------

TopRunManager::RequestData::RequestData(RequestCommand command, engine::RoutineHandle handle)
    : command(command), handle(std::move(handle)), time(Now()) {}

// Only the handle is dropped. The record stays in the queue with its other fields until the caller
// refills or erases it.
void TopRunManager::RequestData::Clear() {
  if (handle.IsRunning()) OxaHttpHelper::Instance().StopRoutine(handle);
  handle = {};
}

// ---- Instance and set-up ------------------------------------------------------------------

TopRunManager& TopRunManager::Instance() {
  if (TopRunManager* known = instance_.get()) return *known;
  engine::SceneObject& holder = engine::SceneObject::Create("TopRunManager");
  // Outside a construction batch the component hears of its creation at once and sets itself up.
  TopRunManager& manager = holder.AddComponent<TopRunManager>();
  // If the component has already set itself up in OnCreated, this stores the same pointer again.
  // If that call is still to come, Init runs here, and the initialised_ flag then keeps OnCreated
  // from running it a second time and emptying the queue.
  instance_.reset(&manager);
  if (!manager.initialised_) manager.Init();
  return manager;
}

TopRunManager* TopRunManager::Existing() { return instance_.get(); }

void TopRunManager::OnCreated() {
  // A manager added to an object by other means becomes the shared one, but a second manager does
  // not displace the first.
  if (!instance_) instance_.reset(this);
  if (!initialised_) Init();
}

void TopRunManager::OnDestroyed() {
  // The requests were this manager's; nobody is left to read their replies.
  for (RequestData& data : requests_) data.Clear();
  requests_.clear();
  isActive_ = false;
  // Only the shared manager clears the handle; the end of another one must not detach it.
  if (instance_.get() == this) instance_.reset();
}

// When offline, RequestCloudName returns at once, so the manager starts with an empty queue and
// unregistered. The first held-back command issued online asks for the name again.
void TopRunManager::Init() {
  initialised_ = true;
  requests_.clear();
  hasRegister_ = false;
  InstallClockRequests();
  RequestCloudName(nullptr);
}

void TopRunManager::InstallClockRequests() {
  // The three functions look the manager up on each call instead of capturing one, so they keep
  // working after a scene load has destroyed the manager that installed them.
  DateManager::requests.getServerTime = [](DateManager::Listener listener) {
    Instance().GetServerTime(std::move(listener));
  };
  DateManager::requests.pushScore = [](int score, const std::string& month, const std::string& week,
                                       const std::string& day, DateManager::Listener listener) {
    Instance().PushScore(score, month, week, day, std::move(listener));
  };
  DateManager::requests.pullList = [](const std::string& tag, int start, int end, const std::string& month,
                                      const std::string& week, const std::string& day, DateManager::Listener listener) {
    Instance().PullList(tag, start, end, month, week, day, std::move(listener));
  };
}

// Commands that test this and find no network return without queueing anything and without calling
// their listener.
bool TopRunManager::Online() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

float TopRunManager::Now() { return RealTimeTracker::time(); }

// Captures a handle instead of a bare this, because the reply may arrive after the manager is
// destroyed, and the caller's listener may itself destroy it. While the caller's listener runs,
// the request's record is still in the queue. A null caller is allowed.
TopRunManager::Listener TopRunManager::Both(Listener caller, void (TopRunManager::*own)(const Reply&)) {
  return [caller = std::move(caller), self = engine::Handle<TopRunManager>(this), own](const Reply& reply) {
    if (caller) caller(reply);
    if (TopRunManager* manager = self.get()) (manager->*own)(reply);
  };
}

// ---- Device id ----------------------------------------------------------------------------

std::string TopRunManager::GetDeviceUid() {
  // The first call stores the placeholder, so later calls find the key and read it back until
  // UpdateDeviceUid replaces it.
  if (!engine::Preferences::HasKey(DeviceUidPreference)) {
    engine::Preferences::SetString(DeviceUidPreference, OxaCloud::UnsetUid);
    return std::string(OxaCloud::UnsetUid);
  }
  return engine::Preferences::GetString(DeviceUidPreference, OxaCloud::UnsetUid);
}

void TopRunManager::UpdateDeviceUid(const std::string& uid) {
  engine::Preferences::SetString(DeviceUidPreference, uid);
  // Kept at once: a game that ends without a clean quit must come back as the same player.
  engine::Preferences::Save();
}

// ---- Queue --------------------------------------------------------------------------------

TopRunManager::RequestData* TopRunManager::FindRequesetData(RequestCommand command) {
  // The pointer goes straight into the vector, so it must not be used after a record is added or
  // erased.
  for (RequestData& data : requests_)
    if (data.command == command) return &data;
  return nullptr;
}

// Reuses the command's existing record, which keeps the queue at one record per command. A reused
// record also keeps its old waiting flag and arguments, so callers set these right after the call.
// The returned reference holds only until the queue next grows or shrinks.
TopRunManager::RequestData& TopRunManager::ResetRequestData(RequestCommand command, engine::RoutineHandle handle) {
  RequestData* data = FindRequesetData(command);
  if (data) {
    if (command == RequestCommand::Register || command == RequestCommand::GetUserName) {
      data->time = Now();
    } else {
      // The older routine is stopped before its handle is overwritten, since nothing here could
      // reach it afterwards.
      data->Clear();
      data->handle = std::move(handle);
      data->time = Now();
    }
  } else {
    requests_.emplace_back(command, std::move(handle));
    data = &requests_.back();
  }
  // Wakes OnFrame, which goes idle when the queue runs empty.
  isActive_ = true;
  return *data;
}

// Erases the record without stopping its routine, as it is called when the reply has already
// arrived. Having no such record is fine.
void TopRunManager::RemoveRequest(RequestCommand command) {
  auto it = std::find_if(requests_.begin(), requests_.end(), [&](const RequestData& d) { return d.command == command; });
  if (it != requests_.end()) requests_.erase(it);
}

// Also true for a medal pull that is still held back, as the waiting flag is not looked at.
bool TopRunManager::updateMadal() const {
  for (const RequestData& data : requests_)
    if (data.command == RequestCommand::PullList && data.medalPull) return true;
  return false;
}

void TopRunManager::SetRegistered(bool registered) { hasRegister_ = registered; }

// ---- Commands -----------------------------------------------------------------------------

void TopRunManager::RequestCloudName(Listener listener) {
  if (!Online()) return;
  engine::RoutineHandle handle =
      OxaCloud::Instance().RequestCloudName(Both(std::move(listener), &TopRunManager::GetUserNameListener));
  // A record is made only when a request handle came back. Clearing waiting puts the record under
  // the time-out and out of reach of the replay.
  if (handle) ResetRequestData(RequestCommand::GetUserName, std::move(handle)).waiting = false;
}

// Runs as a routine of this component and gets no record in the queue, so neither the replay nor
// the time-out applies to it, and its listener has nothing to remove.
void TopRunManager::RequestCountryCode(Listener listener) {
  StartRoutine(OxaCloud::Instance().RequestCountryCode_C(
                   {}, Both(std::move(listener), &TopRunManager::RequestCountryCodeListener)),
               "RequestCountryCode_C");
}

void TopRunManager::GetServerTime(Listener listener) {
  // The earlier clock request is stopped before the new one is sent. Unlike scores and pulls, this
  // command needs no registration.
  if (RequestData* running = FindRequesetData(RequestCommand::GetServerTime)) running->Clear();
  engine::RoutineHandle handle =
      OxaCloud::Instance().RequestServerSecTime(Both(std::move(listener), &TopRunManager::GetServerTimeListener));
  if (handle) ResetRequestData(RequestCommand::GetServerTime, std::move(handle)).waiting = false;
}

void TopRunManager::Register(const std::string& name, Listener listener) {
  engine::RoutineHandle handle =
      OxaCloud::Instance().RegisterUser(name, Both(std::move(listener), &TopRunManager::RegisterListener));
  if (handle) ResetRequestData(RequestCommand::Register, std::move(handle)).waiting = false;
}

void TopRunManager::PushScore(int highestScore, const std::string& month, const std::string& week,
                              const std::string& day, Listener listener) {
  if (!Online()) return;
  if (hasRegister_) {
    // The score is stored before sending because PushScoreListener reads it from the preferences,
    // not from the reply, once the service confirms the push.
    engine::Preferences::SetInt(ScorePreference, highestScore);
    engine::RoutineHandle handle = OxaCloud::Instance().SubmitScore(
        std::string(Constants::LeaderBoardsTag), highestScore, {},
        Both(std::move(listener), &TopRunManager::PushScoreListener), month, week, day);
    if (handle) ResetRequestData(RequestCommand::PushScore, std::move(handle)).waiting = false;
    return;
  }
  // Asking for the name starts the exchange that settles registration; the push itself waits in
  // the queue.
  RequestCloudName(nullptr);
  // A newer push overwrites a held one: after 100 and then 250, only 250 is sent, and the first
  // listener is dropped without being called.
  RequestData& data = ResetRequestData(RequestCommand::PushScore, {});
  data.listener = std::move(listener);
  data.score = highestScore;
  data.month = month;
  data.week = week;
  data.day = day;
  // Marks the record for replay in OnFrame and exempts it from the time-out, so it can wait for as
  // long as registration takes.
  data.waiting = true;
}

void TopRunManager::UpdateUserName(const std::string& name, Listener listener) {
  if (!Online()) return;
  // Follows the same two paths as PushScore: send now when registered, otherwise hold the latest
  // name.
  if (hasRegister_) {
    engine::RoutineHandle handle =
        OxaCloud::Instance().SubmitName(name, Both(std::move(listener), &TopRunManager::UpdateUserNameListener));
    if (handle) ResetRequestData(RequestCommand::UpdateUserName, std::move(handle)).waiting = false;
    return;
  }
  RequestCloudName(nullptr);
  RequestData& data = ResetRequestData(RequestCommand::UpdateUserName, {});
  data.listener = std::move(listener);
  data.name = name;
  data.waiting = true;
}

void TopRunManager::UpdateUserInfo(const std::string& info, Listener listener) {
  if (!Online()) return;
  if (hasRegister_) {
    engine::RoutineHandle handle =
        OxaCloud::Instance().UpdateUserInfo(info, Both(std::move(listener), &TopRunManager::UpdateUserInfoListener));
    if (handle) ResetRequestData(RequestCommand::UpdateUserInfo, std::move(handle)).waiting = false;
    return;
  }
  // The held text is a snapshot: record changes made after this call reach the service only
  // through another update.
  RequestCloudName(nullptr);
  RequestData& data = ResetRequestData(RequestCommand::UpdateUserInfo, {});
  data.listener = std::move(listener);
  data.info = info;
  data.waiting = true;
}

void TopRunManager::PullList(const std::string& tag, int start, int end, const std::string& month,
                             const std::string& week, const std::string& day, Listener listener) {
  // Pulls asked for from outside never award a medal; only the one started by
  // RequestLeaderBoardsListener passes true.
  SendPullList(tag, start, end, month, week, day, std::move(listener), false);
}

void TopRunManager::SendPullList(const std::string& tag, int start, int end, const std::string& month,
                                 const std::string& week, const std::string& day, Listener listener, bool medalPull) {
  if (!Online()) return;
  if (hasRegister_) {
    // The medal flag travels with this request's listener: a pull that is dropped, replaced or
    // timed out takes it along, and no other reply can be read as the past week's row.
    Listener both = [caller = std::move(listener), self = engine::Handle<TopRunManager>(this),
                     medalPull](const Reply& reply) {
      if (caller) caller(reply);
      if (TopRunManager* manager = self.get()) manager->RequestLeaderBoardsListener(reply, medalPull);
    };
    engine::RoutineHandle handle =
        OxaCloud::Instance().RequestLeaderBoardsData(tag, start, end, std::move(both), month, week, day);
    if (handle) {
      RequestData& data = ResetRequestData(RequestCommand::PullList, std::move(handle));
      data.waiting = false;
      // This copy serves updateMadal. The copy captured by the listener decides whether the reply
      // awards a medal.
      data.medalPull = medalPull;
    }
    return;
  }
  RequestCloudName(nullptr);
  RequestData& data = ResetRequestData(RequestCommand::PullList, {});
  data.listener = std::move(listener);
  // The tag is kept in the info field, and Request hands it back from there as the tag.
  data.info = tag;
  data.start = start;
  data.end = end;
  data.month = month;
  data.week = week;
  data.day = day;
  data.medalPull = medalPull;
  data.waiting = true;
}

// Goes through the ordinary commands, so the network and registration are tested again. If the
// network is gone, the command returns early and the record stays waiting for a later frame.
void TopRunManager::Request(const RequestData& held) {
  const RequestData data = held;  // the call below rewrites the record it came from
  switch (data.command) {
    case RequestCommand::UpdateUserInfo: UpdateUserInfo(data.info, data.listener); break;
    case RequestCommand::PushScore: PushScore(data.score, data.month, data.week, data.day, data.listener); break;
    case RequestCommand::PullList:
      SendPullList(data.info, data.start, data.end, data.month, data.week, data.day, data.listener, data.medalPull);
      break;
    case RequestCommand::UpdateUserName: UpdateUserName(data.name, data.listener); break;
    // The remaining commands are never stored as waiting, so they have nothing to replay.
    default: break;
  }
}

// ---- Each frame ---------------------------------------------------------------------------

void TopRunManager::OnFrame() {
  if (!isActive_) return;
  // Replay holds off while the name or registration request is tracked, because either reply can
  // still change hasRegister_.
  if (hasRegister_ && !FindRequesetData(RequestCommand::GetUserName) && !FindRequesetData(RequestCommand::Register)) {
    // Uses an index and rereads the size, as the commands called here write to this same vector.
    for (std::size_t i = 0; i < requests_.size(); ++i)
      if (requests_[i].waiting) Request(requests_[i]);
  }
  const float now = Now();
  // Runs from the back, so an erase shifts only records that have been visited.
  for (std::size_t i = requests_.size(); i-- > 0;) {
    RequestData& data = requests_[i];
    // With outTime at 30, a request stamped 100 is kept at 130 and dropped at 130.5. A dropped
    // request's listener is not called.
    if (data.waiting || now - data.time <= outTime) continue;
    data.Clear();
    requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (requests_.empty()) isActive_ = false;
}

// ---- Listeners ----------------------------------------------------------------------------

void TopRunManager::GetUserNameListener(const Reply& reply) {
  // Removed on success and failure alike; a leftover record would hold up the replay in OnFrame
  // until it timed out.
  RemoveRequest(RequestCommand::GetUserName);
  // Only the service's status object means "unknown device": a name that merely contains the
  // word is still a name.
  SetRegistered(reply && !reply->empty() && !IsStatusObject(*reply));
  TopRunData& record = Record();
  // An unknown device is registered under the name in the profile, which is clamped and saved
  // first so that both sides hold the same text.
  if (!hasRegister_) {
    record.ClampPlayerName();
    record.Save();
    Register(record.playerName, nullptr);
    return;
  }
  // The reply can be dereferenced here, because hasRegister_ is true only for one that is present
  // and not empty.
  const std::string name = engine::Trim(*reply);
  // The service's name replaces the local one only if something is left after trimming and it is
  // all ASCII letters and digits; otherwise the local name stays.
  if (!name.empty() && engine::IsAsciiAlphaNumeric(name)) record.ClampPlayerName(name);
  if (record.country == TopRunData::CountryNotSet) RequestCountryCode(nullptr);
}

void TopRunManager::RegisterListener(const Reply& reply) {
  if (!reply || reply->empty()) {
    SetRegistered(false);
  } else if (Contains(*reply, kStatusMark)) {
    // The mark is only a quick text test; the parsed object decides.
    const std::optional<engine::Json> json = OxaCloud::ParseObject(*reply);
    if (!json || json->empty()) {
      SetRegistered(false);
    } else if (const auto it = json->find("status"); it != json->end()) {
      // Only the value 1 means registered. Another number, or a value that does not read as one,
      // leaves the device unregistered.
      SetRegistered(OxaCloud::ReadInt(*it) == 1);
      if (hasRegister_) RequestCountryCode(nullptr);
    }
  }
  // A failed registration discards the held-back commands without calling their listeners. A later
  // command starts again from the name request.
  if (!hasRegister_) {
    TopRunData& record = Record();
    record.ClampPlayerName();
    record.Save();
    for (std::size_t i = requests_.size(); i-- > 0;)
      if (requests_[i].waiting) requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The loop above skips this record, because a registration request is never marked as waiting.
  RemoveRequest(RequestCommand::Register);
}

void TopRunManager::GetServerTimeListener(const Reply&) { RemoveRequest(RequestCommand::GetServerTime); }

void TopRunManager::PushScoreListener(const Reply& reply) {
  RemoveRequest(RequestCommand::PushScore);
  if (!reply || reply->empty()) return;
  const std::optional<engine::Json> json = OxaCloud::ParseObject(*reply);
  if (!json || json->empty()) return;
  const auto it = json->find("status");
  // Without a status of 1 the stored score stays in the preferences and the weekly best is left
  // alone.
  if (it == json->end() || OxaCloud::ReadInt(*it) != 1) return;
  if (!engine::Preferences::HasKey(ScorePreference)) return;
  GameDataInfo::Instance().SetWeeklyHighestScore(engine::Preferences::GetInt(ScorePreference, 0));
  // Deleted once applied, so another confirmation cannot apply the same score again.
  engine::Preferences::DeleteKey(ScorePreference);
}

void TopRunManager::UpdateUserNameListener(const Reply&) { RemoveRequest(RequestCommand::UpdateUserName); }

void TopRunManager::UpdateUserInfoListener(const Reply&) { RemoveRequest(RequestCommand::UpdateUserInfo); }

void TopRunManager::RequestCountryCodeListener(const Reply& reply) {
  // Without a readable code the record keeps its country, and nothing is saved or sent.
  const std::optional<std::string> code = OxaCloud::ReadCountryCode(reply);
  if (!code) return;
  TopRunData& record = Record();
  record.country = *code;
  record.Save();
  UpdateUserInfo(record.ToUserInfo(), nullptr);
}

void TopRunManager::RequestLeaderBoardsListener(const Reply& reply, bool medalPull) {
  RemoveRequest(RequestCommand::PullList);
  if (!reply || reply->empty() || Contains(*reply, kStatusMark)) return;
  const std::optional<engine::Json> list = engine::ParseJson(*reply);
  if (!list || !list->is_array() || list->empty()) return;
  // The first element is taken as the player's own row; the others are not looked at here.
  const engine::Json& own = (*list)[0];
  if (!own.is_object() || own.empty()) return;
  const auto infoIt = own.find("i");
  if (infoIt == own.end()) return;
  // The row's info may be JSON text inside a string or a nested object. Both end up as one object,
  // and other types end the handling.
  std::optional<engine::Json> info;
  if (infoIt->is_string())
    info = OxaCloud::ParseObject(infoIt->get<std::string>());
  else if (infoIt->is_object())
    info = *infoIt;
  if (!info || info->empty()) return;

  // The service still holds the placeholder country, so the lookup runs again; its listener then
  // uploads the result.
  if (const auto c = info->find("c"); c != info->end() && c->is_string() && *c == TopRunData::CountryNotSet)
    RequestCountryCode(nullptr);

  const std::optional<std::string>& currentWeek = DateManager::RankWeekString;
  if (medalPull) {
    const auto r = own.find("r");
    if (r == own.end()) return;
    TopRunData& record = Record();
    // An unreadable rank becomes 0, which earns no medal, though the score and week below are
    // still handled.
    const std::int32_t rank = OxaCloud::ReadInt(*r).value_or(0);
    if (rank > 0) {
      // Counts on from the service's number, not the local one: a "g" of 2 gives 3, and a missing
      // or unreadable one gives 1.
      const auto count = [&](const char* key) {
        const auto it = info->find(key);
        return PlusOne(it == info->end() ? 0 : OxaCloud::ReadInt(*it).value_or(0));
      };
      // Ranks 1 to 3 earn gold, 4 to 10 silver and 11 to 20 bronze; from 21 on the counts stay as
      // they are. Only the medal just won is written.
      if (rank <= 3)
        record.hasGoldMedal = count("g");
      else if (rank <= 10)
        record.hasSliverMedal = count("s");
      else if (rank <= 20)
        record.hasBronzeMedal = count("b");
    }
    if (const auto s = own.find("s"); s != own.end())
      if (const std::optional<std::int32_t> score = OxaCloud::ReadInt(*s))
        GameDataInfo::Instance().ResetWeeklyHighestScore(*score);
    // Set before the save and before ToUserInfo builds the upload, so both work from the updated
    // record.
    if (currentWeek) record.weekstring = *currentWeek;
    record.Save();
    UpdateUserInfo(record.ToUserInfo(), nullptr);
    return;
  }
  // The medal pull's own reply carries the past week's key again; only a current-week reply may
  // start one, or the two would chase each other.
  const auto w = info->find("w");
  if (w == info->end() || !w->is_string() || !currentWeek) return;
  const std::string week = w->get<std::string>();
  // The service's record already carries the current week, so there is no earlier week to settle.
  if (week == *currentWeek) return;
  // Asks for the row of the week named in the service's record, with month and day left empty. The
  // final true makes its reply take the medal branch above.
  SendPullList(std::string(Constants::LeaderBoardsTag), 0, 1, {}, week, {}, nullptr, true);
}
