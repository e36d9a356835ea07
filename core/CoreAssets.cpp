/*
 * Loads the remote values, then the live values, adding each file to the check after its load. The
 * result is true only when both files are ok.
 */
#include "core/CoreAssets.h"

#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "engine/DataAsset.h"

namespace Quillmark::Core {

bool LoadCoreAssets(const std::filesystem::path& assetsFolder, engine::DataCheck& check) {
  engine::DataFile remote(assetsFolder / RemoteValueLibrary::kFileName);
  RemoteValueLibrary::SetInstance(RemoteValueLibrary::Load(remote));
  check.Add(remote);

  engine::DataFile live(assetsFolder / LiveValueLibrary::kFileName);
  auto library = LiveValueLibrary::Load(live);
  check.Add(live);
  // Must come before the move below, which gives the library away.
  library->EnableAll();
  LiveValueLibrary::SetInstance(std::move(library));
  return remote.ok() && live.ok();
}

}  // namespace Quillmark::Core
