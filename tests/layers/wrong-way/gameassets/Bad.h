#pragma once
#include "economy/CurrencyManager.h"
#include "app/run/Game.h"
