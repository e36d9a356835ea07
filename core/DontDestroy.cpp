/*
 * Hands its own object to the world's keep-alive call on Awake.
 */
#include "core/DontDestroy.h"

#include "engine/World.h"

namespace Quillmark::Core {

void DontDestroy::Awake() { world().DontDestroyOnLoad(gameObject()); }

}  // namespace Quillmark::Core
