// The app layer: window, renderer, audio device, command line and scene wiring live in app/.
namespace app {
const char* GameName() { return "rocket-merge"; }
}  // namespace app
