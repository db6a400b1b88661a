// The profiled deck under the slab and the degree of shear connection of a steel-concrete
// beam: the group "Profilirani lim" below the steel beam's rows, and the choice "Sprezanje"
// under the studs' rows with the value each kind of partial connection reads.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/deck_input_check.h"
#include "ui/main_window.h"

namespace kambrel {

namespace {

// "Sprezanje" in the second column of the steel group, below the studs and Lbok, where the
// catalogue column beside it has ended: wide enough for its longest entry.
constexpr int kConnectionTop = 192;
constexpr QRect kConnectionChoice(596, kConnectionTop, 190, 21);
// The deck's group under the steel group's rows, its columns in line with the steel group's
// (8 + 8 = 16, 8 + 358 = 366, 8 + 722 = 730): the choice of the deck and its catalogue on the
// first row, the geometry on the 28 px grid below, the sheet's details in the second column.
constexpr QRect kDeckGroup(8, 284, 990, 196);
constexpr QRect kDeckChoice(238, 24, 160, 21);
constexpr int kDeckDetailsLeft = 358;
constexpr int kDeckDetailsWidth = 150;
constexpr int kRibsTop = 108;
constexpr int kStudsTop = 136;
constexpr int kContinuousTop = 164;

}  // namespace

void TfrmMain::BuildConnectionChoice() {
  lblSpoj = AddLabel(gbSteel, "Sprezanje", 366, kConnectionTop);
  lblSpoj->setObjectName("lblSpoj");
  cmbSpoj = AddChoice(gbSteel, "cmbSpoj",
                      {"potpuno", "djelomično – zadani moždanici", "djelomično – prema MEd"},
                      kConnectionChoice);
  connect(cmbSpoj, &QComboBox::currentIndexChanged, this, &TfrmMain::EnableConnectionValues);
}

void TfrmMain::BuildDeckGroup() {
  gbDeck = new QGroupBox("Profilirani lim", gbSteel);
  gbDeck->setObjectName("gbDeck");
  gbDeck->setGeometry(kDeckGroup);
  lblLim = AddLabel(gbDeck, "Vrsta lima", 8, kDeckChoice.top());
  lblLim->setObjectName("lblLim");
  cmbLim =
      AddChoice(gbDeck, "cmbLim", {"bez lima (puna ploča)", "trapezni", "lastin rep"}, kDeckChoice);
  connect(cmbLim, &QComboBox::currentIndexChanged, this, &TfrmMain::EnableDeck);
  // The catalogue recognises a deck of its shape only.
  connect(cmbLim, &QComboBox::activated, this, [this] { RecogniseWindowNumbers(); });
}

// After the deck's rows: the sheet's details in the second column.
void TfrmMain::BuildDeckDetails() {
  const auto choice = [this](QComboBox*& combo, const char* name, const QString& caption, int top,
                             const QStringList& items) {
    AddLabel(gbDeck, caption, kDeckDetailsLeft, top);
    combo = AddChoice(gbDeck, name, items, {kDeckDetailsLeft + 230, top, kDeckDetailsWidth, 21});
  };
  choice(cmbLimSmjer, "cmbLimSmjer", "Rebra prema gredi", kRibsTop, {"okomita", "paralelna"});
  choice(cmbLimZav, "cmbLimZav", "Moždanici", kStudsTop,
         {"zavareni kroz lim", "u predbušenim rupama"});
  chkLimKont = new QCheckBox("Lim kontinuiran preko grede", gbDeck);
  chkLimKont->setObjectName("chkLimKont");
  chkLimKont->setGeometry(kDeckDetailsLeft, kContinuousTop, 300, 20);
}

// In the focus order after the studs' rows and Lbok: the connection with its values, then
// the deck, its catalogue, its rows and its details.
void TfrmMain::OrderDeckControls() {
  QWidget* previous = nullptr;
  for (const TParam& param : FParams)
    if (param.Desc->PDouble == &TInput::Lbok) previous = param.Edit;
  std::vector<QWidget*> chain{cmbSpoj};
  for (const TParam& param : FParams)
    if (param.Desc->Page == ParamPage::Steel && param.Desc->Need != ParamNeed::Always)
      chain.push_back(param.Edit);
  chain.push_back(cmbLim);
  for (const TCatalogCombo& entry : FCatalogCombos)
    if (entry.Combo->parentWidget() == gbDeck) chain.push_back(entry.Combo);
  for (const TParam& param : FParams)
    if (param.Desc->Page == ParamPage::Deck) chain.push_back(param.Edit);
  chain.insert(chain.end(), {cmbLimSmjer, cmbLimZav, chkLimKont});
  for (QWidget* next : chain) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

// Everything of the group but the choice of the deck takes input only with a deck.
void TfrmMain::EnableDeck() {
  const bool deck = cmbLim->currentIndex() > kLimNone;
  for (QWidget* control : gbDeck->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != cmbLim && control != lblLim) control->setEnabled(deck);
}

// sSpoj only for studs given at a spacing, etaSpoj only for a chosen degree.
void TfrmMain::EnableConnectionValues() {
  TInput chosen;
  chosen.Kind = BeamKind::SteelConcrete;
  chosen.Spoj = cmbSpoj->currentIndex();
  for (const TParam& param : FParams) {
    const ParamNeed need = param.Desc->Need;
    if (need != ParamNeed::GivenStuds && need != ParamNeed::Degree) continue;
    param.Edit->setEnabled(NeedMet(need, chosen));
    param.Label->setEnabled(NeedMet(need, chosen));
  }
}

void TfrmMain::ReadDeckControls(TInput& input) const {
  if (cmbLim->currentIndex() >= 0) input.Lim = cmbLim->currentIndex();
  if (cmbLimSmjer->currentIndex() >= 0) input.LimSmjer = cmbLimSmjer->currentIndex();
  if (cmbLimZav->currentIndex() >= 0) input.LimZav = cmbLimZav->currentIndex();
  input.LimKont = chkLimKont->isChecked() ? 1 : 0;
  if (cmbSpoj->currentIndex() >= 0) input.Spoj = cmbSpoj->currentIndex();
}

// A choice outside a drop-down's entries (from no file: the file keeps the default for it)
// leaves the drop-down as it was.
void TfrmMain::DeckControlsToWindow() {
  const auto show = [](QComboBox* combo, int index) {
    if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
  };
  show(cmbLim, FInput.Lim);
  show(cmbLimSmjer, FInput.LimSmjer);
  show(cmbLimZav, FInput.LimZav);
  chkLimKont->setChecked(FInput.LimKont != 0);
  show(cmbSpoj, FInput.Spoj);
  EnableDeck();
  EnableConnectionValues();
}

// The field a rule of the deck or the shear connection names (a stud's row too), when the
// calculation refused the input with that rule's message.
QWidget* TfrmMain::RefusedDeckField(const TInput& input, const std::string& message) const {
  const TInputFault fault = FirstDeckFault(input);
  if (!fault || fault.Message != message) return nullptr;
  for (const TParam& param : FParams)
    if (std::string_view(param.Desc->Key) == fault.Key) return param.Edit;
  return nullptr;
}

}  // namespace kambrel
