#pragma once
// A tree with one fault of each kind the layer check knows, and includes it must let through.
#include <SDL.h>
#include <vector>

#include "core/EventManager.h"
#include "engine/Object.h"
