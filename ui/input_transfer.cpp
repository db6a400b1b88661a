// Transfer between the controls and the window's input record.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "core/spans_text.h"
#include "ui/main_window.h"
#include "project/exact_spans_text.h"
#include "project/integer_text.h"

namespace kambrel {

bool TfrmMain::SelectedKind(BeamKind& kind) const {
  return KindFromNumber(rgKindButtons->checkedId(), kind);
}

// The one set of reading rules, shared by the commands (a message box at the
// first fault) and the live calculation (a red frame).
TWindowFault TfrmMain::ReadWindow(TInput& input) const {
  BeamKind kind = input.Kind;
  if (SelectedKind(kind)) input.Kind = kind;
  input.Naziv = edNaziv->text().toStdString();
  if (!ParseSpans(edRasponi->text().toStdString(), input.Rasponi))
    return {edRasponi, QString::fromUtf8(kSpansFault) + "."};
  input.ClampL = chkClampL->isChecked();
  input.ClampR = chkClampR->isChecked();
  input.VlTezina = chkVlTezina->isChecked();
  if (cmbHrap->currentIndex() >= 0) input.Hrap = cmbHrap->currentIndex();
  input.Podupiranje = chkPodupiranje->isChecked();
  if (cmbMontaza->currentIndex() >= 0) input.Montaza = cmbMontaza->currentIndex();
  if (cmbKombinacija->currentIndex() >= 0) input.Kombinacija = cmbKombinacija->currentIndex();
  ReadDeckControls(input);
  ReadVibrationControls(input);
  for (const TParam& param : FParams) {
    const TParamDesc& p = *param.Desc;
    const std::string text = param.Edit->text().toStdString();
    if (p.PDouble) {
      double value = 0;
      if (!ParseDecimal(text, value))
        return {param.Edit, "Neispravan broj: " + QString::fromUtf8(p.Caption)};
      input.*p.PDouble = value;
    } else {
      int value = -1;
      if (!ParseInteger(text, value)) value = -1;
      if (value < 1) return {param.Edit, "Neispravan cijeli broj: " + QString::fromUtf8(p.Caption)};
      input.*p.PInt = value;
    }
  }
  return ReadLoadControls(input);
}

bool TfrmMain::WindowToInput() {
  const TWindowFault fault = ReadWindow(FInput);
  if (!fault) return true;
  ShowField(fault.Field, fault.Row, fault.Column);
  ErrorBox(fault.Message);
  return false;
}

// The sheet that holds a control: the page of pcMain among its parents.
QWidget* TfrmMain::SheetOf(QWidget* control) const {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (pcMain->indexOf(w) >= 0) return w;
  return nullptr;
}

// A field a message is about: its sheet shown, the field in view, the focus in it; in a
// table, on the cell.
void TfrmMain::ShowField(QWidget* field, int row, int column) {
  QWidget* sheet = SheetOf(field);
  if (!sheet) return;
  pcMain->setCurrentWidget(sheet);
  if (auto* scroll = qobject_cast<QScrollArea*>(sheet)) scroll->ensureWidgetVisible(field);
  if (auto* table = qobject_cast<QTableWidget*>(field); table && row >= 0)
    table->setCurrentCell(row, column);
  field->setFocus();
}

void TfrmMain::EnableConstructionStage() {
  const bool unpropped = !chkPodupiranje->isChecked();
  for (const TParam& param : FParams)
    if (param.Desc->Unpropped) {
      param.Edit->setEnabled(unpropped);
      param.Label->setEnabled(unpropped);
    }
  lblMontaza->setEnabled(unpropped);
  cmbMontaza->setEnabled(unpropped);
}

void TfrmMain::InputToWindow() {
  {
    // Writing the kind is no user's change of kind.
    const QSignalBlocker block(rgKindButtons);
    rbKind[KindNumber(FInput.Kind)]->setChecked(true);
  }
  edNaziv->setText(QString::fromStdString(FInput.Naziv));
  edRasponi->setText(QString::fromStdString(ExactSpansText(FInput.Rasponi)));
  chkClampL->setChecked(FInput.ClampL);
  chkClampR->setChecked(FInput.ClampR);
  chkVlTezina->setChecked(FInput.VlTezina);
  if (FInput.Hrap >= 0 && FInput.Hrap < cmbHrap->count()) cmbHrap->setCurrentIndex(FInput.Hrap);
  chkPodupiranje->setChecked(FInput.Podupiranje);
  if (FInput.Montaza >= 0 && FInput.Montaza < cmbMontaza->count())
    cmbMontaza->setCurrentIndex(FInput.Montaza);
  EnableConstructionStage();
  LoadControlsToWindow();
  DeckControlsToWindow();
  VibrationControlsToWindow();
  for (const TParam& param : FParams) {
    const TParamDesc& p = *param.Desc;
    const std::string text =
        p.PDouble ? FormatGeneral(FInput.*p.PDouble) : std::to_string(FInput.*p.PInt);
    param.Edit->setText(QString::fromStdString(text));
    param.Edit->setCursorPosition(0);
  }
  edNaziv->setCursorPosition(0);
  edRasponi->setCursorPosition(0);
  FCatalogNames = RecogniseCatalogs(FInput, FCatalogNames);
  CatalogNamesToWindow();
  gbSteel->setVisible(FInput.Kind == BeamKind::SteelConcrete);
  gbPrecast->setVisible(FInput.Kind == BeamKind::ConcreteConcrete);
  gbTimber->setVisible(FInput.Kind == BeamKind::TimberConcrete);
}

}  // namespace kambrel
