#pragma once
// The window and its project files.
#include "ui/main_window.h"
#include "ui/project/plain_report.h"
#include "ui/project/project_file.h"
