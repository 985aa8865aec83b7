#pragma once
#include "vess/common/Low.h"
#include "vess/UserState.h"

// The same break twice: each is listed at its own line.
#include "vess/ui/popups/Popup.h"
#if 0
#include "vess/ui/popups/Popup.h"
#endif
