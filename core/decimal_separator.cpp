#include "core/decimal_separator.h"

namespace kambrel {

namespace {
thread_local char g_decimalSeparator = ',';
}  // namespace

void SetDecimalSeparator(char sep) { g_decimalSeparator = sep; }
char DecimalSeparator() { return g_decimalSeparator; }

}  // namespace kambrel
