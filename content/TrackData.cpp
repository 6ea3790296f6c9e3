// The scene contract: reading the authored piece sets.
#include "content/TrackData.h"

#include <unordered_map>

#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

std::vector<std::string> LoadTrackPieceIndex(std::string_view indexPath) {
  std::vector<std::string> sets;
  const std::optional<std::string> text = engine::Resources::LoadText(indexPath);
  if (!text) {
    engine::Log::Error(engine::Format("The track piece index '{0}' is missing.", indexPath));
    return sets;
  }
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(*text, &error);
  // Stays null unless the text parses to an object whose "sets" is an array, so one check below
  // covers each kind of damage.
  const engine::Json* list = nullptr;
  if (json && json->is_object()) {
    const auto it = json->find("sets");
    // Points into json, which therefore has to outlive the loop below.
    if (it != json->end() && it->is_array()) list = &*it;
  }
  if (!list) {
    engine::Log::Error(engine::Format("The track piece index '{0}' is damaged: {1}", indexPath,
                                      error.empty() ? std::string("no \"sets\" list") : error));
    return sets;
  }
  for (const engine::Json& entry : *list) {
    if (entry.is_string())
      sets.push_back(entry.get<std::string>());
    else
      engine::Log::Error(engine::Format("The track piece index '{0}' lists a set that is not a path.", indexPath));
  }
  return sets;
}

std::optional<TrackPieceSet> ParseTrackPieceSet(std::string_view text, std::string_view path) {
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json || !json->is_object()) {
    engine::Log::Error(engine::Format("The track piece set '{0}' is damaged: {1}", path,
                                      error.empty() ? std::string("not a JSON object") : error));
    return std::nullopt;
  }
  const auto list = json->find("pieces");
  if (list == json->end() || !list->is_array()) {
    engine::Log::Error(engine::Format("The track piece set '{0}' has no \"pieces\" list.", path));
    return std::nullopt;
  }
  TrackPieceSet set;
  set.path = std::string(path);
  for (std::size_t i = 0; i < list->size(); ++i) {
    // A fresh record on each round, so a piece that failed halfway leaves no values behind for the
    // next one.
    TrackPieceData piece;
    try {
      engine::ApplyRecord<engine::Json>((*list)[i], piece);
    } catch (const engine::RecordError& e) {
      engine::Log::Error(engine::Format("The track piece {0} of '{1}' is left out: {2}", static_cast<int>(i), path,
                                        e.what()));
      continue;
    }
    // The index is the place in the file, counting entries that were left out: an unnamed fourth
    // entry of "Track/City" becomes "Track/City#3" even when an earlier one failed.
    if (piece.name.empty()) piece.name = engine::Format("{0}#{1}", path, static_cast<int>(i));
    set.pieces.push_back(std::move(piece));
  }
  return set;
}

std::optional<TrackPieceSet> LoadTrackPieceSet(std::string_view path) {
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error(engine::Format("The track piece set '{0}' is missing.", path));
    return std::nullopt;
  }
  // The sets are read at every boot (and by the driver's check before it): a set read without a
  // message is kept for the process, by its text, so the same text is parsed once. A set with
  // messages is read again each time, so each reader hears them.
  struct Parsed {
    std::string text;
    TrackPieceSet set;
  };
  static std::unordered_map<std::string, Parsed> parsed;
  const auto hit = parsed.find(std::string(path));
  // The text is compared as well as the path, so changed content under the same path is parsed
  // again and replaces the old entry. The caller gets a copy and cannot alter the kept set.
  if (hit != parsed.end() && hit->second.text == *text) return hit->second.set;
  // Must stand before the parse to catch its messages. A set can load with some pieces left out,
  // and these messages are the only sign of that.
  engine::LogCapture messages;
  std::optional<TrackPieceSet> set = ParseTrackPieceSet(*text, path);
  if (set && messages.Entries().empty()) parsed[std::string(path)] = Parsed{*text, *set};
  return set;
}
