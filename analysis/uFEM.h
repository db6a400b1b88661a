#pragma once
#include "analysis/fem.h"
