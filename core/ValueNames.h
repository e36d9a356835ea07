#pragma once
// Every remote and live value asset a holder of the game asks for, by name and kind. Builders ask
// the libraries through these names (RemoteValueLibrary::Get, LiveValueLibrary::Get), and the
// asset loader checks at start that each one is in its file with that kind, so a name missing
// from an asset stops start-up with the file and the name instead of handing its holder a zero
// stand-in (a missing "remoteInterTimer" would be a 0 s interstitial cooldown). A holder that
// needs a new asset adds its line here and its entry to the asset.
#include <string>
#include <string_view>

// clang-format off
// X(getter, name, holder): getter names the asset kind as the library does (Bool, Integer, Float,
// String, Text); holder is who asks, for the loader's message.
#define QUILLMARK_REMOTE_VALUES_ASKED(X)                                                          \
  X(Bool, remoteIsInterDependOnAction, "the interstitial listener")                              \
  X(Bool, isSpeedArcOn, "the audio manager")                                                      \
  X(Bool, remoteIsRewardedResetsInterTimer, "the ads manager")                                    \
  X(Float, remoteInterTimer, "the ads manager")                                                   \
  X(Bool, remotePersistentInterTimer, "the ads manager")                                          \
  X(Bool, remoteGameSpeedAffectsInterTimer, "the ads manager")                                    \
  X(Integer, remoteInterStartLevel, "the ads manager")                                           \
  X(Bool, remoteBannerWhitezone, "the banner strip")                                             \
  X(Float, swerveSensitivty, "the desk's steering")                                             \
  X(Integer, modulePriceIncreaseCoeff, "the cockpit's price")                                     \
  X(Float, remoteNoThanksDelay, "the claim arc")                                                  \
  X(Float, speedArcMinValue, "the lift-off arc")                                                  \
  X(Float, speedArcMaxValue, "the lift-off arc")                                                  \
  X(Bool, remoteIsHighTemperatureSpeedFuelDataOn, "the flight HUD's data panel")                  \
  X(Integer, remoteCashBoxCapacityMultiplier, "the idle economy")

// X(getter, name, holder): getter is Int, Float or Long.
#define QUILLMARK_LIVE_VALUES_ASKED(X)                                                            \
  X(Long, totalCurrency, "the wallet")                                                            \
  X(Long, totalDiamond, "the wallet")                                                             \
  X(Long, totalSkipIt, "the wallet")                                                              \
  X(Long, totalModuleX, "the wallet")                                                             \
  X(Long, currencyForLevel, "the wallet")                                                         \
  X(Long, diamondForLevel, "the wallet")                                                          \
  X(Int, levelIndex, "the level manager")                                                         \
  X(Float, dollarIncomeMultiplier, "the dollar income upgrade")                                   \
  X(Float, diamondIncomeMultiplier, "the diamond income upgrade")                                 \
  X(Float, moduleBaseLevelMultiplier, "the module base level upgrade")
// clang-format on

namespace Quillmark::Core {

class RemoteBoolSO;
class RemoteIntegerSO;
class RemoteFloatSO;
class RemoteStringSO;
class RemoteTextSO;
class IntValue;
class FloatValue;
class LongValue;

// A name the game asks a library for, typed with the asset class it expects.
template <class T>
struct RemoteName {
  std::string_view name;
};
template <class T>
struct LiveName {
  std::string_view name;
};

namespace detail {
template <class T>
struct RemoteKindOf;
template <>
struct RemoteKindOf<RemoteBoolSO> {
  static constexpr std::string_view kind = "bool";
};
template <>
struct RemoteKindOf<RemoteIntegerSO> {
  static constexpr std::string_view kind = "int";
};
template <>
struct RemoteKindOf<RemoteFloatSO> {
  static constexpr std::string_view kind = "float";
};
template <>
struct RemoteKindOf<RemoteStringSO> {
  static constexpr std::string_view kind = "string";
};
template <>
struct RemoteKindOf<RemoteTextSO> {
  static constexpr std::string_view kind = "text";
};
template <class T>
struct LiveKindOf;
template <>
struct LiveKindOf<IntValue> {
  static constexpr std::string_view kind = "int";
};
template <>
struct LiveKindOf<FloatValue> {
  static constexpr std::string_view kind = "float";
};
template <>
struct LiveKindOf<LongValue> {
  static constexpr std::string_view kind = "long";
};
using RemoteBool = RemoteBoolSO;
using RemoteInteger = RemoteIntegerSO;
using RemoteFloat = RemoteFloatSO;
using RemoteString = RemoteStringSO;
using RemoteText = RemoteTextSO;
using LiveInt = IntValue;
using LiveFloat = FloatValue;
using LiveLong = LongValue;

// "a long", "an int", and "(the wallet reads it as a long)", for the loader's messages.
inline std::string WithArticle(std::string_view kind) {
  const bool vowel = !kind.empty() && std::string_view("aeiou").find(kind.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(kind);
}
inline std::string AskedAs(std::string_view holder, std::string_view kind) {
  return "(" + std::string(holder) + " reads it as " + WithArticle(kind) + ")";
}

}  // namespace detail

namespace RemoteNames {
#define QUILLMARK_REMOTE_NAME(getter, valueName, holder) \
  inline constexpr RemoteName<detail::Remote##getter> valueName{#valueName};
QUILLMARK_REMOTE_VALUES_ASKED(QUILLMARK_REMOTE_NAME)
#undef QUILLMARK_REMOTE_NAME
}  // namespace RemoteNames

namespace LiveNames {
#define QUILLMARK_LIVE_NAME(getter, valueName, holder) \
  inline constexpr LiveName<detail::Live##getter> valueName{#valueName};
QUILLMARK_LIVE_VALUES_ASKED(QUILLMARK_LIVE_NAME)
#undef QUILLMARK_LIVE_NAME
}  // namespace LiveNames

}  // namespace Quillmark::Core
