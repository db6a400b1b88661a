#include "cli/croatian_date.h"

#include <QDate>

namespace kambrel::cli {

std::string CroatianNumericDate(int day, int month, int year) {
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year) + ".";
}

std::string TodayCroatian() {
  const QDate today = QDate::currentDate();
  return CroatianNumericDate(today.day(), today.month(), today.year());
}

}  // namespace kambrel::cli
