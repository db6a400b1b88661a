#pragma once
// "Dimenzioniranje": the search of sizing/ for the window's beam, every
// candidate in a table, the chosen one marked, and "Primijeni" to take it.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/input.h"
#include "sizing/sizing.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QTableWidget;

namespace kambrel {

class TSizingDialog : public QDialog {
  Q_OBJECT

 public:
  // Kept by the window for its session, so that the ticked series are remembered.
  explicit TSizingDialog(QWidget* parent = nullptr);

  // Searches for this input and shows the candidates; a steel grade among the
  // window's catalogue names gives every profile its fy.
  void Search(const TInput& input, const TCatalogNames& names = {});

  // The input with the chosen size; only after a search that found one.
  const TInput& ChosenInput() const;
  const TSizingResult& Result() const { return FResult; }
  std::vector<std::string> TickedSeries() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SearchAgain();
  void ShowResult();
  void FillRow(int row, const TSizingCandidate& candidate, bool chosen);
  void ScrollToChosen();

  TInput FInput;
  TCatalogNames FCatalogNames;
  TSizingResult FResult;

  QGroupBox* gbSeries = nullptr;
  std::array<QCheckBox*, 4> chkSeries{};
  QTableWidget* tblCandidates = nullptr;
  QLabel* lblConclusion = nullptr;
  QPushButton* btnApply = nullptr;
  QPushButton* btnClose = nullptr;
};

}  // namespace kambrel
