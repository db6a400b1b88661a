#include "cli/cli.h"
#include "core/atomic_file.h"

int main(int argc, char** argv) {
  kambrel::IgnoreFileSizeSignal();
  return kambrel::cli::Main(argc, argv);
}
