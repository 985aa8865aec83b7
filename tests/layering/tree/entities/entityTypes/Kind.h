#pragma once

#include "vess/entities/Base.h"
#include "vess/screens/map/WorldMap.h"
