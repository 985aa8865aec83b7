#pragma once
#include "vess/common/Low.h"
