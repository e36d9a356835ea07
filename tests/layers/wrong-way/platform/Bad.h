#pragma once
#include "engine/Log.h"
#include "services/AdsManager.h"
