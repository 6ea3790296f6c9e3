// The scene contract: the 3D chests of the three grades with their opening clips, and the prize
// icons that fly out of them, made under the menu models' celebration anchor.
#pragma once

namespace engine {
class ResourceStore;
}

inline constexpr const char* kCopperChestTemplate = "Prefabs/Chests/CopperChest";
inline constexpr const char* kSilverChestTemplate = "Prefabs/Chests/SilverChest";
inline constexpr const char* kGoldChestTemplate = "Prefabs/Chests/GoldChest";
// The icons, by the names of the chest popup's settings.
inline constexpr const char* kChestPrizeIconFolder = "Prefabs/Chests/Prizes/";

void RegisterChestModels(engine::ResourceStore& resources);
