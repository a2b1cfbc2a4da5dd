#pragma once

#include "interface/VQ_VerAzod.h"

// Plays one step of a made-up debugging scene. Call it with 0, 1, 2 and so on, until it returns
// false for a step beyond the last.
bool PlaySceneStep(const VerAzodLibInterface& lib, int nStep);
