#pragma once
// Section model: layered section, materials and their analyses.
#include "section/section.h"
#include "section/elastic.h"
#if __has_include("section/resistance.h")
#include "section/resistance.h"
#endif
#if __has_include("section/strain_compat.h")
#include "section/strain_compat.h"
#endif
