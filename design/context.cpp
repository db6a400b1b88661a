#include "design/context.h"

namespace kambrel {

TCalcContext& Ctx() {
  thread_local TCalcContext context;
  return context;
}

}  // namespace kambrel
