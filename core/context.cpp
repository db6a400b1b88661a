#include "core/context.h"

namespace kambrel {

namespace {
thread_local TCalcContext g_context;
thread_local char g_decimalSeparator = ',';
}  // namespace

TCalcContext& Ctx() { return g_context; }

void SetDecimalSeparator(char sep) { g_decimalSeparator = sep; }
char DecimalSeparator() { return g_decimalSeparator; }

}  // namespace kambrel
