// "Dimenzioniraj...": the smallest passing section for the window's input.
#include "ui/main_window.h"
#include "ui/sizing_dialog.h"

namespace kambrel {

void TfrmMain::SizingClick() {
  if (!WindowToInput()) return;
  if (!dlgSizing) dlgSizing = new TSizingDialog(this);
  dlgSizing->Search(FInput, FCatalogNames);
  if (dlgSizing->exec() != QDialog::Accepted) return;
  FInput = dlgSizing->ChosenInput();
  InputToWindow();
  CalcClick();
}

}  // namespace kambrel
