// The profiled deck and the degree of shear connection in the window: the group "Profilirani
// lim" and the choice "Sprezanje", enabled, filled from the catalogue, refused and framed, read
// and shown.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/decimal_separator.h"
#include "project/project_file.h"
#include "ui/main_window.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

using namespace kambrel;
using namespace kambrel::uitest;

namespace {

// As the engineer picks an entry: the entry shown, then the signal of the user's choice.
void Choose(QWidget& w, const char* combo, int index) {
  auto* c = Child<QComboBox>(w, combo);
  c->setCurrentIndex(index);
  emit c->activated(index);
}

QStringList Items(QWidget& w, const char* combo) {
  auto* c = Child<QComboBox>(w, combo);
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}

const char* const kDeckRows[] = {"hpLim", "b0Lim", "bDnoLim", "sLim", "tLim", "fypLim"};

}  // namespace

class TestDeckControls : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(',');
    answers_ = std::make_unique<TBoxAnswerer>();
  }
  void cleanup() {
    QVERIFY2(answers_->Take().isEmpty(), "a message box nobody expected");
    answers_.reset();
  }

  void TheControlsStandInTheSteelGroupWithoutOverlapAndInTheTabOrder();
  void TheDeckTakesInputOnlyWithADeckAndEachConnectionItsValue();
  void ACatalogueDeckFillsItsFieldsAndItsShape();
  void ARefusedDeckFramesTheFieldItNamesAndNothingIsCalculated();
  void EveryDeckAndConnectionFieldGoesThroughTheWindowAndItsFiles();

 private:
  std::unique_ptr<TBoxAnswerer> answers_;
};

void TestDeckControls::TheControlsStandInTheSteelGroupWithoutOverlapAndInTheTabOrder() {
  TfrmMain w;
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QCOMPARE(w.size(), QSize(1120, 780));
  QCOMPARE(Child<QGroupBox>(w, "gbDeck")->title(), QString("Profilirani lim"));
  QCOMPARE(Child<QGroupBox>(w, "gbDeck")->parentWidget(), Child<QWidget>(w, "gbSteel"));
  QCOMPARE(Items(w, "cmbLim"), (QStringList{"bez lima (puna ploča)", "trapezni", "lastin rep"}));
  QCOMPARE(Items(w, "cmbLimSmjer"), (QStringList{"okomita", "paralelna"}));
  QCOMPARE(Items(w, "cmbLimZav"), (QStringList{"zavareni kroz lim", "u predbušenim rupama"}));
  QCOMPARE(Items(w, "cmbSpoj"),
           (QStringList{"potpuno", "djelomično – zadani moždanici", "djelomično – prema MEd"}));
  QCOMPARE(Child<QCheckBox>(w, "chkLimKont")->text(), QString("Lim kontinuiran preko grede"));
  QCOMPARE(Child<QLabel>(w, "lblSpoj")->text(), QString("Sprezanje"));
  QStringList captions;
  for (const QLabel* l : Child<QWidget>(w, "gbDeck")->findChildren<QLabel*>())
    captions << l->text();
  for (const char* caption : {"Rebra prema gredi", "Moždanici", "Profil lima (EN 10346)"})
    QVERIFY2(captions.contains(caption), caption);
  // The deck's columns in line with the steel group's: its rows' edit boxes under the steel's.
  const auto left = [&w](const char* key) {
    return Edit(w, key)->mapTo(Child<QWidget>(w, "gbSteel"), QPoint(0, 0)).x();
  };
  QCOMPARE(left("hpLim"), left("ha"));
  QCOMPARE(left("tLim"), left("dStud"));

  // Nothing in either group covers anything else.
  for (const char* group : {"gbSteel", "gbDeck"})
    QCOMPARE(OverlapIn(Child<QWidget>(w, group)), QString());

  // Tab goes from the studs' rows to the connection with its values, then the deck.
  const QStringList wanted = {"edLbok",      "cmbSpoj",       "edsSpoj",   "edetaSpoj",
                              "cmbLim",      "cmbProfilLima", "edhpLim",   "edb0Lim",
                              "edbDnoLim",   "edsLim",        "edtLim",    "edfypLim",
                              "cmbLimSmjer", "cmbLimZav",     "chkLimKont"};
  QStringList order;
  QWidget* at = Edit(w, "Lbok");
  for (int step = 0; step < 500 && order.size() < wanted.size();
       ++step, at = at->nextInFocusChain())
    if (wanted.contains(at->objectName())) order << at->objectName();
  QCOMPARE(order, wanted);
}

void TestDeckControls::TheDeckTakesInputOnlyWithADeckAndEachConnectionItsValue() {
  TfrmMain w;
  QCOMPARE(Child<QComboBox>(w, "cmbLim")->currentIndex(), 0);
  const auto deckEnabled = [&w](bool on) {
    for (const char* key : kDeckRows) QCOMPARE(Edit(w, key)->isEnabled(), on);
    for (const char* name : {"cmbLimSmjer", "cmbLimZav", "chkLimKont", "cmbProfilLima"})
      QCOMPARE(Child<QWidget>(w, name)->isEnabled(), on);
    QVERIFY(Child<QWidget>(w, "cmbLim")->isEnabled());
  };
  deckEnabled(false);
  Choose(w, "cmbLim", kLimTrapezoidal);
  deckEnabled(true);
  Choose(w, "cmbLim", kLimReEntrant);
  deckEnabled(true);
  Choose(w, "cmbLim", kLimNone);
  deckEnabled(false);

  const struct {
    int spoj;
    bool given, degree;
  } cases[] = {{kSpojFull, false, false},
               {kSpojGivenStuds, true, false},
               {kSpojDegree, false, true},
               {kSpojFull, false, false}};
  for (const auto& c : cases) {
    Choose(w, "cmbSpoj", c.spoj);
    QCOMPARE(Edit(w, "sSpoj")->isEnabled(), c.given);
    QCOMPARE(Edit(w, "etaSpoj")->isEnabled(), c.degree);
  }
  // The choices of a file or of the defaults set the same states.
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Lim = kLimReEntrant;
  in.Spoj = kSpojDegree;
  QTemporaryDir dir;
  std::string error;
  QVERIFY(SaveProjectFile(dir.filePath("d.kmb").toStdString(), in, error));
  QVERIFY(w.OpenProject(dir.filePath("d.kmb")));
  deckEnabled(true);
  QVERIFY(Edit(w, "etaSpoj")->isEnabled());
  Child<QPushButton>(w, "btnDefaults")->click();
  answers_->Take();
  deckEnabled(false);
  QVERIFY(!Edit(w, "etaSpoj")->isEnabled());
}

// A deck of the catalogue writes its geometry, its sheet and its shape; a number typed over
// it makes it a deck "prema unosu".
void TestDeckControls::ACatalogueDeckFillsItsFieldsAndItsShape() {
  TfrmMain w;
  Choose(w, "cmbLim", kLimTrapezoidal);
  auto* catalogue = Child<QComboBox>(w, "cmbProfilLima");
  QCOMPARE(catalogue->currentText(), QString("trapezni 60/200 t = 0,88"));  // the defaults
  Choose(w, "cmbProfilLima", catalogue->findText("lastin rep 51/150 t = 1,00"));
  QCOMPARE(Child<QComboBox>(w, "cmbLim")->currentIndex(), kLimReEntrant);
  const QStringList shown = {"51", "115", "137", "150", "1", "350"};
  for (int i = 0; i < 6; ++i) QCOMPARE(Edit(w, kDeckRows[i])->text(), shown[i]);
  QVERIFY(w.WindowToInput());
  QCOMPARE(w.Input().Lim, kLimReEntrant);
  QCOMPARE(w.Input().bDnoLim, 137.0);
  QCOMPARE(w.CatalogNames().at("ProfilLima"), std::string("lastin rep 51/150 t = 1,00"));

  Retype(Edit(w, "tLim"), "0,9");
  QCOMPARE(catalogue->currentIndex(), 0);
  QVERIFY(!w.CatalogNames().contains("ProfilLima"));
  // The shape is part of the entry: the same numbers as a trapezoidal rib are no entry.
  Retype(Edit(w, "tLim"), "1");
  QCOMPARE(catalogue->currentText(), QString("lastin rep 51/150 t = 1,00"));
  Choose(w, "cmbLim", kLimTrapezoidal);
  QCOMPARE(catalogue->currentIndex(), 0);
}

// A rib as high as the slab (hp >= hc, EN 1994-1-1, 6.6.4) is refused by the rib's field, and
// a third stud in a rib by the studs' row: a click shows the message and the field, live the
// field is framed; nothing is calculated.
void TestDeckControls::ARefusedDeckFramesTheFieldItNamesAndNothingIsCalculated() {
  const struct {
    const char* key;
    const char* value;
    const char* message;
  } cases[] = {
      {"hpLim", "120",
       "Visina rebra hp [mm]: rebro (120 mm) mora biti niže od debljine ploče hc = 120 mm."},
      {"nStud", "3",
       "Broj moždanika u poprečnom redu: u jednom rebru najviše 2 moždanika (EN 1994-1-1, "
       "6.6.4.2), upisano 3."},
  };
  for (const auto& c : cases) {
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Child<QCheckBox>(w, "chkLive")->setChecked(false);
    Choose(w, "cmbLim", kLimTrapezoidal);
    auto* tabs = Child<QTabWidget>(w, "pcMain");
    tabs->setCurrentIndex(5);
    Edit(w, c.key)->setText(c.value);
    Child<QPushButton>(w, "btnCalc")->click();
    QCOMPARE(answers_->TakeTexts(), QStringList{c.message});
    QVERIFY(!w.Results().Ok);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(w.focusWidget(), Edit(w, c.key));
    QVERIFY(IsFramedRed(Edit(w, c.key)));

    Child<QCheckBox>(w, "chkLive")->setChecked(true);
    Retype(Edit(w, c.key), "2");
    Retype(Edit(w, c.key), c.value);
    QSignalSpy shown(&w, &TfrmMain::LiveShown);
    QVERIFY(shown.wait());
    QVERIFY(IsFramedRed(Edit(w, c.key)));
    QCOMPARE(Shown(Child<QLabel>(w, "lblVerdict")), QString(c.message));
    QVERIFY(!w.Results().Ok);
  }
}

// Every field away from its default: from a file into the controls, back from the controls,
// saved by the window and read again, the same input.
void TestDeckControls::EveryDeckAndConnectionFieldGoesThroughTheWindowAndItsFiles() {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Lim = kLimReEntrant;
  in.hpLim = 51;
  in.b0Lim = 115.5;
  in.bDnoLim = 137;
  in.sLim = 152;
  in.tLim = 0.75;
  in.fypLim = 280;
  in.LimSmjer = kLimParallel;
  in.LimKont = 0;
  in.LimZav = kLimHoles;
  in.Spoj = kSpojGivenStuds;
  in.sSpoj = 175;
  in.etaSpoj = 0.45;
  QTemporaryDir dir;
  std::string error;
  QVERIFY(SaveProjectFile(dir.filePath("a.kmb").toStdString(), in, error));
  TfrmMain w;
  QVERIFY(w.OpenProject(dir.filePath("a.kmb")));
  QCOMPARE(Child<QComboBox>(w, "cmbLim")->currentIndex(), kLimReEntrant);
  QCOMPARE(Child<QComboBox>(w, "cmbLimSmjer")->currentIndex(), kLimParallel);
  QCOMPARE(Child<QComboBox>(w, "cmbLimZav")->currentIndex(), kLimHoles);
  QVERIFY(!Child<QCheckBox>(w, "chkLimKont")->isChecked());
  QCOMPARE(Child<QComboBox>(w, "cmbSpoj")->currentIndex(), kSpojGivenStuds);
  QCOMPARE(Edit(w, "b0Lim")->text(), QString("115,5"));
  QCOMPARE(Edit(w, "etaSpoj")->text(), QString("0,45"));
  QVERIFY(w.WindowToInput());
  QVERIFY(w.Input() == in);

  // Changed in the window, saved by it, read again.
  Choose(w, "cmbLimSmjer", kLimPerpendicular);
  Child<QCheckBox>(w, "chkLimKont")->click();
  Choose(w, "cmbSpoj", kSpojDegree);
  QVERIFY(w.WindowToInput());
  QVERIFY(w.SaveProject(dir.filePath("b.kmb")));
  TInput expected = in;
  expected.LimSmjer = kLimPerpendicular;
  expected.LimKont = 1;
  expected.Spoj = kSpojDegree;
  QVERIFY(w.Input() == expected);
  TInput again;
  SetDefaults(again, BeamKind::SteelConcrete);
  QVERIFY(LoadProjectFile(dir.filePath("b.kmb").toStdString(), again, error));
  QVERIFY(again == expected);
}

KAMBREL_UI_TEST(TestDeckControls)
#include "deck_controls_test.moc"
