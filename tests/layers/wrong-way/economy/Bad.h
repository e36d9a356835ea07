#pragma once
#include "gameassets/GameAssets.h"
