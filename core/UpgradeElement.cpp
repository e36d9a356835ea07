#include "core/UpgradeElement.h"

#include <cmath>
#include <limits>

#include "core/SaveManager.h"
#include "engine/DataAsset.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace Quillmark::Core {

namespace {

// a + b, held inside int range instead of wrapping; a growth that is not a number changes nothing.
int AddCapped(const std::string& what, const std::string& name, int a, double b) {
  if (!std::isfinite(b)) {
    engine::Log().warn("upgrade element \"{}\": {} growth is not a number; unchanged", name, what);
    return a;
  }
  const double sum = static_cast<double>(a) + b;
  constexpr double kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  if (sum > kMax || sum < kMin) {
    engine::Log().warn("upgrade element \"{}\": {} would leave int range; held at its edge", name, what);
    return sum > kMax ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return static_cast<int>(sum);
}

}  // namespace

void UpgradeElement::OnEnable() {
  upgradeCost = SaveManager::GetInt(SaveKey::Parse(name) + "Cost", upgradeCostOriginValue);
  level = SaveManager::GetInt(SaveKey::Parse(name) + "Level", 1);
  elementValue = SaveManager::GetFloat(SaveKey::Parse(name), elementValue);
}

void UpgradeElement::Upgrade() {
  const float step = isFixedIncrease ? elementOriginValue : elementValue;
  elementValue = elementValue + step * elementIncreaseRatio;
  // The share is worked out in single precision, as the price curves were tuned, and a half goes
  // to the even integer: cost 10 with ratio 0.25 grows by 2, not 3.
  const float share = costIncreaseRatio * static_cast<float>(upgradeCost);
  upgradeCost = AddCapped("the price", name, upgradeCost, engine::RoundHalfToEven(static_cast<double>(share)));
  level = AddCapped("the level", name, level, 1.0);

  SaveManager::SetFloat(SaveKey::Parse(name), elementValue);
  SaveManager::SetInt(SaveKey::Parse(name) + "Cost", upgradeCost);
  SaveManager::SetInt(SaveKey::Parse(name) + "Level", level);
  SaveManager::Save();
}

UpgradeElement UpgradeElement::FromData(engine::DataFile& file, const std::string& field) {
  UpgradeElement e;
  e.name = file.String(field + "/name");
  e.displayName = file.Has(field + "/displayName") ? file.String(field + "/displayName") : e.name;
  e.elementValue = file.Float(field + "/elementValue");
  e.elementOriginValue = file.Float(field + "/elementOriginValue");
  e.elementIncreaseRatio = file.Float(field + "/elementIncreaseRatio");
  e.isFixedIncrease = file.Bool(field + "/isFixedIncrease");
  e.upgradeCostOriginValue = file.Int(field + "/upgradeCostOriginValue");
  e.costIncreaseRatio = file.Float(field + "/costIncreaseRatio");
  e.upgradeCost = e.upgradeCostOriginValue;
  return e;
}

}  // namespace Quillmark::Core
