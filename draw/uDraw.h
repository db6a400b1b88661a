#pragma once
// The seven figures of a calculation, drawn onto any canvas.
#include "draw/canvas.h"
#include "draw/connection_plan.h"
#include "draw/diagrams.h"
#include "draw/frame.h"
#include "draw/recording_canvas.h"
#include "draw/section_figure.h"
