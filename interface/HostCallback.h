#pragma once

#include "interface/VQ_VerAzod.h"

// The callback last given to GetVQVerAzodLibInterface; may be null.
extern VerAzodHostCallback g_pfnHostCallback;
