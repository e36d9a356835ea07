#pragma once
// The remote value assets of assets/remote-values.json, by asset name. Loaded once at start (the
// asset loader, gameassets/GameAssets.h) and installed as the process-wide library; scene
// builders hand the assets to their holders by name. The assets live as long as the library, which outlives every
// scene.
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/RemoteVariableSO.h"
#include "core/ValueNames.h"

namespace engine {
class DataFile;
}

namespace Quillmark::Core {

class RemoteValueLibrary {
 public:
  static constexpr const char* kFileName = "remote-values.json";

  // The installed library; an empty one until the app (or a test) installs its own.
  static RemoteValueLibrary& Instance();
  static void SetInstance(std::unique_ptr<RemoteValueLibrary> library);

  // Reads the file's "remoteValues" list. Problems are recorded in `file` (field by field) and
  // the faulty entries left out.
  static std::unique_ptr<RemoteValueLibrary> Load(engine::DataFile& file);

  // The asset a holder of the game asks for (core/ValueNames.h); the loader has checked at start
  // that each of those names is in the file with its kind.
  template <class T>
  const T& Get(RemoteName<T> asked) const {
    if constexpr (std::is_same_v<T, RemoteBoolSO>)
      return Bool(asked.name);
    else if constexpr (std::is_same_v<T, RemoteIntegerSO>)
      return Integer(asked.name);
    else if constexpr (std::is_same_v<T, RemoteFloatSO>)
      return Float(asked.name);
    else if constexpr (std::is_same_v<T, RemoteTextSO>)
      return Text(asked.name);
    else
      return String(asked.name);
  }
  // Adds to `file` one error for every name of core/ValueNames.h that the library lacks or holds
  // as another kind, naming the holder that asks for it.
  void CheckAsked(engine::DataFile& file) const;

  // The asset of that name and kind, for tools and tests. Asking for one that does not exist (code and asset file
  // disagree) logs an error naming it and answers with a stand-in holding the kind's zero, in
  // every build, so a debug build fails the same way as the shipped game instead of stopping.
  const RemoteBoolSO& Bool(std::string_view name) const;
  const RemoteIntegerSO& Integer(std::string_view name) const;
  const RemoteFloatSO& Float(std::string_view name) const;
  const RemoteStringSO& String(std::string_view name) const;
  const RemoteTextSO& Text(std::string_view name) const;

  const std::vector<std::unique_ptr<RemoteValueBase>>& All() const { return values_; }
  const RemoteValueBase* Find(std::string_view name) const;

 private:
  template <class T>
  const T& Get(std::string_view name) const;

  std::vector<std::unique_ptr<RemoteValueBase>> values_;
};

}  // namespace Quillmark::Core
