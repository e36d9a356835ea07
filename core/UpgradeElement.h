#pragma once
// A generic upgradable value held in a data asset: a value, a price and a level that grow with
// each upgrade and are kept in the store under the asset's name N (N, N + "Cost", N + "Level").
// The element button spends the price and calls Upgrade. Assets outlive scenes.
#include <string>

namespace engine {
class DataFile;
}

namespace Quillmark::Core {

class UpgradeElement {
 public:
  std::string name;           // the asset's name: the base of its store keys
  std::string displayName;    // a label for designers; the game does not show it
  float elementValue = 0.0f;  // the current value; its authored content is the start value
  float elementOriginValue = 0.0f;
  float elementIncreaseRatio = 0.0f;
  bool isFixedIncrease = false;  // true: each upgrade adds origin x ratio; false: value x ratio
  int upgradeCost = 0;
  int upgradeCostOriginValue = 0;
  float costIncreaseRatio = 0.0f;
  int level = 1;

  // The asset being enabled: restores the price and the level, and the value (with the authored
  // one as default) so it survives a restart like the other two.
  void OnEnable();
  // One level up, then everything is written and the store made durable. Growth that would leave
  // int range stops at the largest int, with a log line.
  void Upgrade();

  // Reads an element from an asset entry (the fields above, by name); problems go to `file`.
  static UpgradeElement FromData(engine::DataFile& file, const std::string& field);
};

}  // namespace Quillmark::Core
