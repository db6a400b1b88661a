// The catalogue drop-downs beside the fields they fill: choosing an entry writes its numbers
// into the edit boxes, typing into a box shows the entry the numbers are (or "prema unosu").
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <limits>

#include "core/spans_text.h"
#include "ui/main_window.h"

namespace kambrel {

namespace {

// The third column of the group boxes, right of the two parameter columns (up to x 716):
// a caption row, then the drop-down row, on the 28 px grid of the parameter rows.
constexpr int kCatalogLeft = 730;
// Narrow enough that the column ends inside a window of 1024 px; the list
// that drops down is as wide as its longest entry.
constexpr int kCatalogWidth = 260;
constexpr int kFirstRow = 24;
constexpr int kRowStep = 28;
constexpr int kComboHeight = 21;

// The slab concrete beside the fckP edit of the "Ploča" sheet (its row at top 72).
constexpr QRect kSlabConcrete{336, 72, 100, kComboHeight};

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QWidget* CatalogParent(std::string_view key, QWidget* slab, QWidget* steel, QWidget* deck,
                       QWidget* precast, QWidget* timber) {
  if (key == "BetonPloce") return slab;
  if (key == "ProfilLima") return deck;
  if (key == "BetonGrede") return precast;
  if (key == "Drvo" || key == "UporabaTrajanje") return timber;
  return steel;
}

}  // namespace

QComboBox* TfrmMain::AddCatalogCombo(QWidget* parent, const TCatalogDesc& catalog,
                                     const QRect& geometry) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString("cmb") + Text(catalog.Key));
  combo->setEditable(false);
  combo->addItem(Text(kByInput));
  for (std::size_t i = 0; i < catalog.Count(); ++i) combo->addItem(Text(catalog.Name(i)));
  combo->setMaxVisibleItems(24);
  combo->setGeometry(geometry);
  combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0));
  return combo;
}

void TfrmMain::BuildCatalogControls() {
  int rowOf[4] = {kFirstRow, kFirstRow, kFirstRow, kFirstRow};  // next free row per group box
  QWidget* groups[4] = {gbSteel, gbDeck, gbPrecast, gbTimber};
  for (const TCatalogDesc& catalog : Catalogs()) {
    QWidget* parent = CatalogParent(catalog.Key, tsSlab, gbSteel, gbDeck, gbPrecast, gbTimber);
    QRect geometry = kSlabConcrete;
    if (parent != tsSlab) {
      int& top = rowOf[std::find(std::begin(groups), std::end(groups), parent) - groups];
      // The deck's group inside the steel group keeps the column in line with the steel's.
      const int left = parent == gbDeck ? kCatalogLeft - gbDeck->x() : kCatalogLeft;
      AddLabel(parent, Text(catalog.Caption), left, top);
      geometry = QRect(left, top + kRowStep, kCatalogWidth, kComboHeight);
      top += 2 * kRowStep;
    } else {
      AddLabel(parent, "(EN 1992-1-1)", kSlabConcrete.right() + 8, kSlabConcrete.top());
    }
    QComboBox* combo = AddCatalogCombo(parent, catalog, geometry);
    FCatalogCombos.push_back(TCatalogCombo{&catalog, combo});
  }
  for (const TCatalogCombo& entry : FCatalogCombos)
    connect(entry.Combo, &QComboBox::activated, this, [this, entry](int) { CatalogChosen(entry); });
  for (const TParam& param : FParams)
    connect(param.Edit, &QLineEdit::textEdited, this, [this] { RecogniseWindowNumbers(); });
}

// The input as the edit boxes show it now; a box that reads as no number matches no entry.
TInput TfrmMain::WindowNumbers() const {
  TInput input = FInput;
  SelectedKind(input.Kind);
  ReadDeckControls(input);
  for (const TParam& param : FParams) {
    const TParamDesc& p = *param.Desc;
    if (!p.PDouble) continue;
    double value = 0;
    if (!ParseDecimal(param.Edit->text().toStdString(), value))
      value = std::numeric_limits<double>::quiet_NaN();
    input.*p.PDouble = value;
  }
  return input;
}

void TfrmMain::CatalogChosen(const TCatalogCombo& chosen) {
  const int item = chosen.Combo->currentIndex();
  if (item > 0) {
    const TInput before = WindowNumbers();
    TInput after = before;
    if (chosen.Desc->Apply(std::size_t(item - 1), after)) {
      FCatalogNames[std::string(chosen.Desc->Key)] = std::string(chosen.Desc->Name(item - 1));
      for (const TParam& param : FParams) {
        const TParamDesc& p = *param.Desc;
        // Only the entry's own fields: a half-typed number elsewhere stays as it is.
        if (!p.PDouble || after.*p.PDouble == before.*p.PDouble) continue;
        param.Edit->setText(QString::fromStdString(FormatGeneral(after.*p.PDouble)));
        param.Edit->setCursorPosition(0);
      }
      // A deck of the catalogue is of its shape.
      if (after.Lim != before.Lim) cmbLim->setCurrentIndex(after.Lim);
    }
  } else {
    FCatalogNames.erase(std::string(chosen.Desc->Key));
  }
  RecogniseWindowNumbers();
}

void TfrmMain::RecogniseWindowNumbers() {
  FCatalogNames = RecogniseCatalogs(WindowNumbers(), FCatalogNames);
  CatalogNamesToWindow();
}

void TfrmMain::CatalogNamesToWindow() {
  for (const TCatalogCombo& entry : FCatalogCombos) {
    const QSignalBlocker block(entry.Combo);
    const auto found = FCatalogNames.find(entry.Desc->Key);
    int item = 0;
    if (found != FCatalogNames.end())
      if (const auto index = FindEntry(*entry.Desc, found->second)) item = int(*index) + 1;
    entry.Combo->setCurrentIndex(item);
  }
}

}  // namespace kambrel
