#pragma once

#include "vess/entities/entityTypes/Kind.h"
