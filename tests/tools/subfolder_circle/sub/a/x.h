#pragma once
// Half of a circle the order check must refuse.
#include "sub/b/y.h"
#include "sub/c/z.h"
