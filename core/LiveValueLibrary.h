#pragma once
// The live value assets of assets/live-values.json, by asset name. Loaded once at start (the
// asset loader, gameassets/GameAssets.h), enabled once the store is open (EnableAll: persistent
// values read their saved entries), and installed as the process-wide library; the assets
// outlive every scene. An asset's name is its store key, so names are fixed once shipped
// (docs/save-format.md).
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/FloatValue.h"
#include "core/IntValue.h"
#include "core/LongValue.h"
#include "core/ValueNames.h"

namespace engine {
class DataFile;
}

namespace Quillmark::Core {

class LiveValueLibrary {
 public:
  static constexpr const char* kFileName = "live-values.json";

  // The installed library; an empty one until the app (or a test) installs its own.
  static LiveValueLibrary& Instance();
  static void SetInstance(std::unique_ptr<LiveValueLibrary> library);

  // Reads the file's "liveValues" list; problems are recorded in `file`, faulty entries left out.
  static std::unique_ptr<LiveValueLibrary> Load(engine::DataFile& file);

  // Enables every asset, in file order.
  void EnableAll();

  // The asset a holder of the game asks for (core/ValueNames.h); the loader has checked at start
  // that each of those names is in the file with its kind.
  template <class T>
  T& Get(LiveName<T> asked) {
    if constexpr (std::is_same_v<T, IntValue>)
      return Int(asked.name);
    else if constexpr (std::is_same_v<T, FloatValue>)
      return Float(asked.name);
    else
      return Long(asked.name);
  }
  // Adds to `file` one error for every name of core/ValueNames.h that the library lacks or holds
  // as another kind, naming the holder that asks for it.
  void CheckAsked(engine::DataFile& file) const;

  // The asset of that name and kind, for tools and tests. A missing one (code and asset file disagree) logs one error
  // naming it and answers with a runtime stand-in that later calls share, in every build, so a
  // debug build fails the same way as the shipped game instead of stopping.
  IntValue& Int(std::string_view name);
  FloatValue& Float(std::string_view name);
  LongValue& Long(std::string_view name);

  struct Entry {
    std::string name;
    const char* kind;  // "int", "float", "long"
    IPersistableBase* value;
  };
  const std::vector<Entry>& All() const { return entries_; }

 private:
  template <class T>
  T& Get(std::string_view name, std::vector<std::unique_ptr<T>>& pool);

  std::vector<std::unique_ptr<IntValue>> ints_;
  std::vector<std::unique_ptr<FloatValue>> floats_;
  std::vector<std::unique_ptr<LongValue>> longs_;
  std::vector<Entry> entries_;
};

}  // namespace Quillmark::Core
