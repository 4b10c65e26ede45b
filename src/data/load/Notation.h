/// The short forms in which the balance files write assets, goods and the like. docs/balance.md describes them.
/// Each reads a JSON text, and fails through it.
#pragma once

#include <string_view>

namespace vx {

class JsonView;
struct AssetData;
struct ChestReward;
struct Color;
struct Color32;
struct ComplexReward;
struct DropChance;
struct LocalizationID;
struct Price;
struct Reward;

/// From "bundle:path", or from "path" for a built-in resource.
AssetData AssetAt(std::string_view reference);
/// The path of the asset inside its bundle.
std::string_view EntryOf(const AssetData& asset);

void ReadShortForm(const JsonView& json, AssetData& asset);
void ReadShortForm(const JsonView& json, LocalizationID& id);
void ReadShortForm(const JsonView& json, Color& color);
void ReadShortForm(const JsonView& json, Color32& color);
/// "120-160 Soft at 100".
void ReadShortForm(const JsonView& json, DropChance& drop);

/// "200 Soft, 3 Car_002, 1 Vinyl#4, 1 Gold". The other three take those goods that they can hold.
void ReadShortForm(const JsonView& json, ComplexReward& reward);
void ReadShortForm(const JsonView& json, Reward& reward);
void ReadShortForm(const JsonView& json, Price& price);
void ReadShortForm(const JsonView& json, ChestReward& chest);

}  // namespace vx
