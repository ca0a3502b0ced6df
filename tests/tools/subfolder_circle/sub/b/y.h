#pragma once
// The other half: b includes a back.
#include "sub/a/x.h"
