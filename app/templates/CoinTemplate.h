#pragma once
// The flying coins of the wallet's animation: a small gold disc with a darker rim for dollars,
// a cyan rounded gem for diamonds. Templates the wallet instantiates on the coin canvas; a coin
// never catches a tap meant for the button under it.
#include "engine/World.h"

namespace app::templates {

inline constexpr const char* kDollarCoin = "DollarCoin";
inline constexpr const char* kDiamondCoin = "DiamondCoin";

engine::Template DollarCoinTemplate();
engine::Template DiamondCoinTemplate();

}  // namespace app::templates
