#include "core/report_state.h"

namespace kambrel {

TReportState& ReportState() {
  thread_local TReportState state;
  return state;
}

}  // namespace kambrel
