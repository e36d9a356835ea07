#include "economy/CurrencyManager.h"
#include "desk/InputManager.h"
