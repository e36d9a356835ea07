#pragma once
// The run's BannerCanvas, built once by the boot scene and kept across loads: "BannerCanvas", a
// canvas of its own above the game's, with the white "BannerWhiteArea" along the bottom edge where
// the ads stand-in draws its banner. Each level scene hands it to its ads policy and lays its
// screens out above it. Its whitezone switch is the remote value `remoteBannerWhitezone`.
namespace engine {
class World;
}

namespace Quillmark::Economy {
class BannerCanvas;
}

namespace app {

inline constexpr const char* kBannerCanvas = "BannerCanvas";

Quillmark::Economy::BannerCanvas* BuildBannerCanvas(engine::World& world);

}  // namespace app
