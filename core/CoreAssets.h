#pragma once
// Start-up loading of the core's data assets: the remote values and the live values. Call once
// the preferences store is installed: the live values are enabled here, so persistent ones read
// their saved entries. Problems are added to `check` (file and field); the libraries are
// installed with whatever loaded, so a run that goes on despite problems still has its assets.
#include <filesystem>

namespace engine {
class DataCheck;
}

namespace Quillmark::Core {

bool LoadCoreAssets(const std::filesystem::path& assetsFolder, engine::DataCheck& check);

}  // namespace Quillmark::Core
