#include "economy/CurrencyManager.h"
  #  include "services/AdsManager.h"
#include "platform/EventLog.h"
// #include "economy/CurrencyManager.h" is only a comment
