#pragma once
// The decimal separator of every number writer and reader of the report,
// per thread. The window sets it from the system locale, kambrel-cli to the
// comma unless --decimal says otherwise; tests set it explicitly.

namespace kambrel {

void SetDecimalSeparator(char sep);
char DecimalSeparator();

}  // namespace kambrel
