// The floor vibration check: the group "Vibracije" at the foot of "Sustav i opterećenje", its
// check box above the rows each kind of beam reads.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "ui/main_window.h"

namespace kambrel {

namespace {

// Under the tables of the loads and as wide as the two of them, a column of rows under each;
// the rows on the 28 px grid below the check box. A third column of the sheet beside the
// others would not fit a laptop's screen without scrolling across.
constexpr QRect kVibrationGroup(16, 652, 690, 142);
constexpr QRect kVibrationCheck(8, 24, 300, 20);

}  // namespace

void TfrmMain::BuildVibrationGroup() {
  gbVibracije = new QGroupBox("Vibracije", tsSystem);
  gbVibracije->setObjectName("gbVibracije");
  gbVibracije->setGeometry(kVibrationGroup);
  chkVibracije = new QCheckBox("Provjera vibracija", gbVibracije);
  chkVibracije->setObjectName("chkVibracije");
  chkVibracije->setGeometry(kVibrationCheck);
  // A change of kind shows the input anew (InputToWindow), which enables the kind's rows.
  connect(chkVibracije, &QCheckBox::toggled, this, &TfrmMain::EnableVibration);
}

// In the focus order after the tables of the loads: the check box, then its rows.
void TfrmMain::OrderVibrationControls() {
  QWidget* previous = tblDodatno;
  QWidget::setTabOrder(previous, chkVibracije);
  previous = chkVibracije;
  for (const TParam& param : FParams)
    if (param.Desc->Page == ParamPage::Vibration) {
      QWidget::setTabOrder(previous, param.Edit);
      previous = param.Edit;
    }
}

// A row takes input only with the check on and only where the beam's kind reads it.
void TfrmMain::EnableVibration() {
  TInput chosen;
  chosen.Kind = FInput.Kind;
  SelectedKind(chosen.Kind);
  chosen.Vibracije = chkVibracije->isChecked();
  for (const TParam& param : FParams) {
    if (param.Desc->Page != ParamPage::Vibration) continue;
    const bool read = NeedMet(param.Desc->Need, chosen);
    param.Edit->setEnabled(read);
    param.Label->setEnabled(read);
  }
}

void TfrmMain::ReadVibrationControls(TInput& input) const {
  input.Vibracije = chkVibracije->isChecked();
}

void TfrmMain::VibrationControlsToWindow() {
  chkVibracije->setChecked(FInput.Vibracije);
  EnableVibration();
}

}  // namespace kambrel
