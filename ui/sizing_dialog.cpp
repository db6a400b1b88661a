#include "ui/sizing_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "core/report.h"
#include "ui/wait_cursor.h"

namespace kambrel {

namespace {

enum Column { kName, kMeasure, kEta, kGoverning, kVerdict, kColumnCount };

QString Text(const std::string& s) { return QString::fromStdString(s); }

bool Calculated(const TSizingCandidate& c) {
  return c.State == TCandidateState::Passes || c.State == TCandidateState::Fails;
}

}  // namespace

TSizingDialog::TSizingDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("dlgSizing");
  setWindowTitle("Dimenzioniranje");
  // A dialog is a window of its own and takes the application's font, not
  // the smaller one of the window it belongs to.
  if (parent) setFont(parent->font());
  resize(760, 520);
  auto* layout = new QVBoxLayout(this);

  gbSeries = new QGroupBox(" Serije profila ", this);
  gbSeries->setObjectName("gbSeries");
  auto* seriesRow = new QHBoxLayout(gbSeries);
  for (std::size_t i = 0; i < chkSeries.size(); ++i) {
    chkSeries[i] = new QCheckBox(kSteelSeries[i], gbSeries);
    chkSeries[i]->setObjectName(QString("chkSeries") + kSteelSeries[i]);
    chkSeries[i]->setChecked(i == 0);
    seriesRow->addWidget(chkSeries[i]);
    connect(chkSeries[i], &QCheckBox::toggled, this, [this] { SearchAgain(); });
  }
  seriesRow->addStretch();
  layout->addWidget(gbSeries);

  tblCandidates = new QTableWidget(0, kColumnCount, this);
  tblCandidates->setObjectName("tblCandidates");
  tblCandidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblCandidates->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblCandidates->verticalHeader()->setVisible(false);
  tblCandidates->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(tblCandidates, 1);

  lblConclusion = new QLabel(this);
  lblConclusion->setObjectName("lblConclusion");
  lblConclusion->setWordWrap(true);
  lblConclusion->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblConclusion);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnApply = new QPushButton("Primijeni", this);
  btnApply->setObjectName("btnApply");
  btnClose = new QPushButton("Zatvori", this);
  btnClose->setObjectName("btnClose");
  buttons->addWidget(btnApply);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TSizingDialog::Search(const TInput& input, const TCatalogNames& names) {
  FInput = input;
  FCatalogNames = names;
  gbSeries->setVisible(input.Kind == BeamKind::SteelConcrete);
  SearchAgain();
}

std::vector<std::string> TSizingDialog::TickedSeries() const {
  std::vector<std::string> series;
  for (std::size_t i = 0; i < chkSeries.size(); ++i)
    if (chkSeries[i]->isChecked()) series.push_back(kSteelSeries[i]);
  return series;
}

const TInput& TSizingDialog::ChosenInput() const {
  return FResult.Candidates[FResult.Chosen].Input;
}

void TSizingDialog::SearchAgain() {
  TSizingRequest request;
  request.Input = FInput;
  request.Series = TickedSeries();
  request.CatalogNames = FCatalogNames;
  try {
    const TWaitCursor wait;
    FResult = SizeBeam(request);
  } catch (const std::exception& e) {
    // Anything but a calculation error of one candidate ends the search, as
    // it ends "Proračunaj".
    FResult = TSizingResult{};
    FResult.Kind = FInput.Kind;
    FResult.Outcome = TSizingOutcome::CalcError;
    FResult.Message = std::string("Greška u proračunu: ") + e.what();
  }
  ShowResult();
}

void TSizingDialog::ShowResult() {
  tblCandidates->clearContents();
  tblCandidates->setHorizontalHeaderLabels(
      {"Presjek", MeasureCaption(FResult.Kind), "η max", "Mjerodavni dokaz", "Ocjena"});
  tblCandidates->setRowCount(static_cast<int>(FResult.Candidates.size()));
  for (int row = 0; row < tblCandidates->rowCount(); ++row)
    FillRow(row, FResult.Candidates[row], row == FResult.Chosen);
  tblCandidates->resizeColumnsToContents();
  // Sized to its contents, the last column no longer reaches the table's
  // right edge; stretching it again fills the width.
  QHeaderView* header = tblCandidates->horizontalHeader();
  header->setStretchLastSection(false);
  header->setStretchLastSection(true);
  ScrollToChosen();
  lblConclusion->setText(Text(SizingConclusion(FResult)));
  btnApply->setEnabled(FResult.Outcome == TSizingOutcome::Found);
}

// Before the dialog shows, the table has no height to scroll in: the chosen
// row is brought into view again when it does.
void TSizingDialog::ScrollToChosen() {
  // The scroll range follows new rows only once the table has laid them out.
  tblCandidates->doItemsLayout();
  if (FResult.Chosen >= 0)
    tblCandidates->scrollToItem(tblCandidates->item(FResult.Chosen, kName),
                                QAbstractItemView::PositionAtCenter);
}

void TSizingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ScrollToChosen();
}

void TSizingDialog::FillRow(int row, const TSizingCandidate& c, bool chosen) {
  const bool calculated = Calculated(c);
  const QString cells[kColumnCount] = {
      Text((chosen ? "✓ " : "") + c.Name), Text(MeasureText(FResult.Kind, c.Measure)),
      calculated ? Text(FmtNum(c.EtaMax, 3)) : QString(),
      calculated ? Text(c.Governing) : QString(), Text(CandidateVerdict(c))};
  for (int col = 0; col < kColumnCount; ++col) {
    auto* item = new QTableWidgetItem(cells[col]);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (col == kMeasure || col == kEta) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (chosen) {
      QFont bold = tblCandidates->font();
      bold.setBold(true);
      item->setFont(bold);
    }
    tblCandidates->setItem(row, col, item);
  }
}

}  // namespace kambrel
