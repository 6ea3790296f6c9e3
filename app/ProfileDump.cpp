// The runner executable: prints the loaded profile as JSON for maintainers.
#include "app/ProfileDump.h"

#include <cstdio>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/Storage.h"
#include "profile/Characters.h"
#include "profile/GameDataInfo.h"

namespace {

template <class E>
engine::Json AmountsToJson(const OrderedDictionary<E, std::int32_t>& amounts, const engine::EnumTable<E>& names) {
  engine::Json json = engine::Json::object();
  for (const auto& [kind, amount] : amounts) json[EnumToText(names, kind)] = amount;
  return json;
}

}  // namespace

engine::Json ProfileToJson() {
  const GameDataInfo& profile = GameDataInfo::Instance();
  engine::Json json = engine::Json::object();
  json["version"] = GameDataInfo::FileVersion;
  // A profile that loaded is clean; a new one (no file, or none that reads) is dirty.
  json["newProfile"] = profile.dirty();
  engine::Json keys = engine::Json::object();
  for (const auto& [key, text] : profile.BuildKeyDictionary())
    keys[std::string(GameDataInfo::KeyNames().NameOf(key))] = text;
  json["keys"] = std::move(keys);
  json["consumables"] = AmountsToJson(profile.upgradeAmounts(), PropTypeNames());
  json["tokens"] = AmountsToJson(profile.attributeTokenTypeAmounts(), AttributeTypeNames());
  return json;
}

int DumpProfile(const std::string& dataDir, std::uint64_t seed) {
  const std::filesystem::path folder =
      dataDir.empty() ? engine::Storage::UserDataPath() : std::filesystem::path(dataDir);
  if (!engine::Storage::DirectoryExists(folder)) {
    std::fprintf(stderr, "runner: no profile folder at \"%s\"\n", folder.string().c_str());
    return 1;
  }
  engine::RuntimeOptions options;
  options.seed = seed;
  options.dataDir = folder;
  engine::Runtime runtime(options);
  // The profile sizes its per-character arrays from the character table.
  Characters::LoadFile();
  std::printf("%s\n", engine::DumpJson(ProfileToJson(), 2).c_str());
  return 0;
}
