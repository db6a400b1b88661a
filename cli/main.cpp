#include "cli/cli.h"

int main(int argc, char** argv) { return kambrel::cli::Main(argc, argv); }
