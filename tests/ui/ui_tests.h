#pragma once
// The window's test classes, run one after the other by the one main of test_ui.

int RunMainWindowTests(int argc, char** argv);
int RunSizingDialogTests(int argc, char** argv);
