// "Računaj odmah": the results follow the input while the engineer types.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <utility>

#include "core/decimal_separator.h"
#include "ui/main_window.h"
#include "ui/user_settings.h"

namespace kambrel {

namespace {

constexpr const char* kNotCurrent = "rezultati nisu ažurni";
// For the field's own class: a table's frame, not the frames of its cell editors.
constexpr const char* kFaultFrame = "%1 { border: 1px solid rgb(220, 0, 0); }";

}  // namespace

void TfrmMain::SetUpLiveCalculation() {
  FLive = std::make_unique<TLiveCalculator>([this](TLiveOutcome outcome) {
    auto shared = std::make_shared<TLiveOutcome>(std::move(outcome));
    QMetaObject::invokeMethod(
        this, [this, shared] { ApplyLiveOutcome(std::move(*shared)); }, Qt::QueuedConnection);
  });
  // Only the engineer's own changes count: the signals below do not fire when
  // the window writes its controls itself (InputToWindow).
  for (const TParam& param : FParams)
    connect(param.Edit, &QLineEdit::textEdited, this, &TfrmMain::InputEdited);
  for (QLineEdit* edit : {edNaziv, edRasponi})
    connect(edit, &QLineEdit::textEdited, this, &TfrmMain::InputEdited);
  for (QCheckBox* box : {chkClampL, chkClampR, chkVlTezina, chkPodupiranje, chkLimKont,
                          chkVibracije})
    connect(box, &QCheckBox::clicked, this, &TfrmMain::InputEdited);
  for (QComboBox* choice : {cmbHrap, cmbMontaza, cmbKombinacija, cmbSpoj, cmbLim, cmbLimSmjer,
                            cmbLimZav})
    connect(choice, &QComboBox::activated, this, &TfrmMain::InputEdited);
  // Typed cells; rows added or removed call InputEdited themselves.
  for (QTableWidget* table : {tblSile, tblDodatno})
    connect(table, &QTableWidget::itemChanged, this, &TfrmMain::InputEdited);
  // A catalogue entry chosen fills its fields (after CatalogChosen: connected later).
  for (const TCatalogCombo& entry : FCatalogCombos)
    connect(entry.Combo, &QComboBox::activated, this, &TfrmMain::InputEdited);
}

bool TfrmMain::LiveCalculationOn() const { return chkLive->isChecked(); }

void TfrmMain::SetLiveObserver(TLiveCalculator::TObserver observer) {
  FLive->SetObserver(std::move(observer));
}

void TfrmMain::InputEdited() {
  // Results of another input are veiled at once, with or without live calculation.
  ShowResultsState();
  if (!LiveCalculationOn()) return;
  // A calculation still running is of an input the engineer has changed since.
  FLiveAwaited.reset();
  tmrLive->start();
}

void TfrmMain::LiveToggled(bool on) {
  SetLiveCalculationSetting(on);
  if (on) {
    InputEdited();
    return;
  }
  DropLiveCalculation();
  MarkFaultyField({});
  FLiveProblemShown = false;
  ShowResultsState();
}

void TfrmMain::DropLiveCalculation() {
  tmrLive->stop();
  FLiveAwaited.reset();
}

// A new input from a command: what the live calculation marked belongs to the old one.
void TfrmMain::ForgetLiveState() {
  DropLiveCalculation();
  MarkFaultyField({});
  if (FLiveProblemShown) {
    lblVerdict->clear();
    lblVerdict->setToolTip(QString());
    LayoutVerdict();
  }
  FLiveProblemShown = false;
}

void TfrmMain::RecalculateNow() {
  tmrLive->stop();
  TInput input = FInput;
  const TWindowFault fault = ReadWindow(input);
  MarkFaultyField(fault);
  if (fault) {
    FLiveAwaited.reset();
    ShowLiveProblem(fault.Message.toStdString());
    emit LiveShown();
    return;
  }
  FInput = input;
  FLiveAwaited = FLive->Submit(input, DecimalSeparator());
}

void TfrmMain::ApplyLiveOutcome(TLiveOutcome outcome) {
  if (FLiveAwaited != outcome.Id) return;
  FLiveAwaited.reset();
  if (outcome.Failed) {
    ShowLiveProblem("Greška u proračunu: " + outcome.Error);
  } else if (!outcome.Results.Ok) {
    // A value out of its range is framed as a field that cannot be read is.
    if (QWidget* field = RefusedField(outcome.Results.Inp, outcome.Results.Msg))
      MarkFaultyField({field, QString::fromStdString(outcome.Results.Msg)});
    ShowLiveProblem(outcome.Results.Msg);
  } else {
    FResults = std::move(outcome.Results);
    FReport = std::move(outcome.Report);
    FLiveProblemShown = false;
    ShowReport();
    ShowResultsState();
    RepaintFigures();
  }
  emit LiveShown();
}

void TfrmMain::MarkFaultyField(const TWindowFault& fault) {
  if (FFaultyField && FFaultyField != fault.Field) {
    FFaultyField->setStyleSheet(QString());
    // A style sheet's font outlives the sheet; the field takes the window's again.
    FFaultyField->setFont(QFont());
    FFaultyField->setToolTip(QString());
  }
  FFaultyField = fault.Field;
  if (FFaultyField) {
    FFaultyField->setStyleSheet(QString(kFaultFrame).arg(FFaultyField->metaObject()->className()));
    FFaultyField->setToolTip(fault.Message);
  }
}

// The message in red in the verdict's place; results still on show stay, veiled.
void TfrmMain::ShowLiveProblem(const std::string& message) {
  SetResultsStale(true);
  QPalette pal = lblVerdict->palette();
  pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblVerdict->setPalette(pal);
  const std::string text = FResults.Ok ? message + " – " + kNotCurrent : message;
  lblVerdict->setText(QString::fromStdString(text));
  // A long refusal may wrap beyond the panel's height; the tooltip keeps it whole.
  lblVerdict->setToolTip(lblVerdict->text());
  LayoutVerdict();
  FLiveProblemShown = true;
}

void TfrmMain::SetResultsStale(bool stale) {
  const bool changed = stale != FResultsStale;
  FResultsStale = stale;
  PlaceReportNote();
  if (!changed) return;
  QPalette pal;
  if (stale) {
    pal = memReport->palette();
    pal.setColor(QPalette::Text, QColor(150, 150, 150));
  }
  memReport->setPalette(pal);
  RepaintFigures();
}

// The note over the report while the report shown is not of the input: in the
// top right corner of the text area, where the report's title line ends well
// before it, so that no text of the report is hidden.
void TfrmMain::PlaceReportNote() {
  lblReportStale->setVisible(FResultsStale && !memReport->document()->isEmpty());
  // The text area's own geometry follows only after the report's resize: take
  // the report's width less its frame and the vertical scroll bar (always shown).
  const int right = memReport->width() - memReport->frameWidth() -
                    memReport->verticalScrollBar()->sizeHint().width();
  lblReportStale->move(right - lblReportStale->width() - 6, memReport->frameWidth() + 6);
  lblReportStale->raise();
}

// A light grey veil over a figure of results that no longer match the input,
// with a note that says so at the middle of its top edge, between the
// figure's title on the left and its legend on the right.
void TfrmMain::PaintStaleVeil(QPainter& painter, const QRect& area) {
  painter.fillRect(area, QColor(128, 128, 128, 70));
  const QString note = "Rezultati nisu ažurni";
  painter.setFont(pbSection->font());
  const QFontMetrics metrics = painter.fontMetrics();
  const int width = metrics.horizontalAdvance(note) + 16;
  const QRect box(area.left() + (area.width() - width) / 2, area.top() + 6, width,
                  metrics.height() + 8);
  painter.setPen(QColor(120, 120, 120));
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawRect(box);
  painter.setPen(QColor(90, 90, 90));
  painter.drawText(box, Qt::AlignCenter, note);
}

}  // namespace kambrel
