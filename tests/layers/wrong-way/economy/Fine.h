#pragma once
#include "core/EventManager.h"
#include "platform/EventLog.h"
