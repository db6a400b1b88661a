#include "sizing/sizing.h"
