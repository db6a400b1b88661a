// The six commands, the change of kind, the report sheet and the verdict.
#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "calc/driver.h"
#include "core/report.h"
#include "document/safe_file_name.h"
#include "draw/qt/figure_image.h"
#include "pdf/pdf_report.h"
#include "ui/main_window.h"
#include "ui/project/plain_report.h"
#include "ui/project/project_file.h"
#include "ui/wait_cursor.h"
#include "word/docx_report.h"

namespace kambrel {

namespace {

// Paint updates suspended for as long as the object lives.
class TUpdatesSuspended {
 public:
  explicit TUpdatesSuspended(QWidget* w) : w_(w) { w_->setUpdatesEnabled(false); }
  ~TUpdatesSuspended() { w_->setUpdatesEnabled(true); }
  TUpdatesSuspended(const TUpdatesSuspended&) = delete;
  TUpdatesSuspended& operator=(const TUpdatesSuspended&) = delete;

 private:
  QWidget* w_;
};

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The date on a written report's closing line.
std::string TodayText() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace

void TfrmMain::ErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, "Kambrel", text, QMessageBox::Ok, this);
  box.exec();
}

void TfrmMain::RepaintFigures() {
  pbSection->update();
  pbDiagrams->update();
}

void TfrmMain::CalcClick() {
  // The click's own calculation supersedes a live one of the same window.
  DropLiveCalculation();
  if (!WindowToInput()) return;
  bool failed = false;
  std::string error;
  {
    const TWaitCursor wait;
    try {
      RunCalculation(FInput, FResults, FReport);
    } catch (const std::exception& e) {
      failed = true;
      error = e.what();
    } catch (...) {
      failed = true;
      error = "nepoznata greška";
    }
  }
  if (failed) {
    FResults.Ok = false;
    SetResultsStale(false);
    RepaintFigures();
    ErrorBox(QString::fromStdString("Greška u proračunu: " + error));
    return;
  }
  if (FResults.Ok) {
    MarkFaultyField({});
    SetResultsStale(false);
    ShowReport();
    ShowVerdict(FResults.EtaMax);
    RepaintFigures();
    pcMain->setCurrentWidget(tsDiagrams);
  } else {
    SetResultsStale(false);
    RepaintFigures();
    if (!FResults.Msg.empty()) ErrorBox(QString::fromStdString(FResults.Msg));
  }
}

void TfrmMain::ShowVerdict(double etaMax) {
  // The same limit as the report's verdicts, so that label and report agree.
  const bool satisfied = etaMax <= kEtaLimit;
  QPalette pal = lblVerdict->palette();
  pal.setColor(QPalette::WindowText, satisfied ? QColor(0, 128, 0) : QColor(255, 0, 0));
  lblVerdict->setPalette(pal);
  // No-break spaces hold "eta max = 0,779" together: where the label wraps,
  // it breaks before the name, never between the name and its value.
  const std::string nbsp = "\u00A0";
  const std::string text =
      std::string(satisfied ? "Svi dokazi zadovoljeni, " : "NISU zadovoljeni svi dokazi, ") +
      "eta" + nbsp + "max" + nbsp + "=" + nbsp + FmtNum(etaMax, 3);
  lblVerdict->setText(QString::fromStdString(text));
  lblVerdict->setToolTip(QString());
  LayoutVerdict();
  FLiveProblemShown = false;
}

// The label stands at 950, 22 in its natural size. Where the panel leaves it
// too little room, it wraps into the room left instead of losing its end
// (with the value of eta) beyond the window's edge.
void TfrmMain::LayoutVerdict() {
  constexpr int kLeft = 950, kTop = 22, kRightMargin = 4;
  const int room = std::max(120, pnlTop->width() - kLeft - kRightMargin);
  lblVerdict->setWordWrap(false);
  lblVerdict->adjustSize();
  if (lblVerdict->width() <= room) {
    lblVerdict->move(kLeft, kTop);
    return;
  }
  lblVerdict->setWordWrap(true);
  const int height = lblVerdict->heightForWidth(room);
  lblVerdict->setGeometry(kLeft, std::max(0, (pnlTop->height() - height) / 2), room, height);
}

void TfrmMain::ShowReport() {
  const std::vector<std::string> lines = ReportToPlainLines(FReport);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  const TUpdatesSuspended suspended(memReport);
  memReport->clear();
  memReport->setPlainText(QString::fromStdString(text));
}

void TfrmMain::DefaultsClick() {
  BeamKind kind = FInput.Kind;
  SelectedKind(kind);
  SetDefaults(FInput, kind);
  FResults.Ok = false;
  ForgetLiveState();
  InputToWindow();
  RepaintFigures();
}

void TfrmMain::KindClick() {
  BeamKind kind = FInput.Kind;
  if (!SelectedKind(kind) || kind == FInput.Kind) return;
  const auto answer = QMessageBox::question(
      this, "Kambrel", "Učitati zadane vrijednosti za odabranu vrstu presjeka?",
      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) {
    SetDefaults(FInput, kind);
  } else if (!WindowToInput()) {
    FInput.Kind = kind;
  }
  FResults.Ok = false;
  ForgetLiveState();
  lblVerdict->clear();
  LayoutVerdict();
  InputToWindow();
  RepaintFigures();
}

void TfrmMain::WordClick() {
  if (!FResults.Ok || LiveBehind()) CalcClick();
  if (!FResults.Ok) return;
  bool written = false;
  std::string path;
  std::string error;
  {
    const TWaitCursor wait;
    try {
      written = WriteNewReportDocx(
          LocalPath(QDir::tempPath()), FResults.Inp.Naziv, FReport, FResults,
          [this](int index) { return RenderFigurePng(FResults, index); }, TodayText(), path, error);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "nepoznata greška";
    }
  }
  if (!written) {
    ErrorBox(QString::fromStdString("Greška pri ispisu u Word: " + error));
    return;
  }
  const QString document = QFile::decodeName(path.c_str());
  if (!FOpenDocument(QUrl::fromLocalFile(document)))
    ErrorBox(
        "Greška pri ispisu u Word: nijedan program ne može otvoriti dokument. "
        "Dokument je spremljen u " +
        QDir::toNativeSeparators(document) + ".");
}

void TfrmMain::PdfClick() {
  if (!FResults.Ok || LiveBehind()) CalcClick();
  if (!FResults.Ok) return;
  QFileDialog* dlg = PdfDialog();
  dlg->selectFile(QString::fromStdString(SafeFileName(FResults.Inp.Naziv, ".pdf")));
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  QString path = dlg->selectedFiles().first();
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  bool written = false;
  std::string error;
  {
    const TWaitCursor wait;
    try {
      written = WriteReportPdf(LocalPath(path), FReport, FResults, ResultFigures(FResults),
                               TodayText(), error);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "nepoznata greška";
    }
  }
  if (!written) {
    ErrorBox(QString::fromStdString("Greška pri ispisu u PDF: " + error));
    return;
  }
  if (!FOpenDocument(QUrl::fromLocalFile(path)))
    ErrorBox(
        "Greška pri ispisu u PDF: nijedan program ne može otvoriti dokument. "
        "Dokument je spremljen u " +
        QDir::toNativeSeparators(path) + ".");
}

void TfrmMain::SaveClick() {
  if (!WindowToInput()) return;
  QFileDialog* dlg = FileDialog(true);
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  SaveProject(dlg->selectedFiles().first());
}

void TfrmMain::LoadClick() {
  QFileDialog* dlg = FileDialog(false);
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  OpenProject(dlg->selectedFiles().first());
}

bool TfrmMain::SaveProject(const QString& path) {
  std::string error;
  if (!kambrel::SaveProjectFile(LocalPath(path), FInput, FCatalogNames, error)) {
    ErrorBox(QString::fromStdString(error));
    return false;
  }
  return true;
}

bool TfrmMain::OpenProject(const QString& path) {
  std::string error;
  TProjectLoadNotes notes;
  if (!LoadProjectFile(LocalPath(path), FInput, FCatalogNames, notes, error)) {
    ErrorBox(QString::fromStdString(error));
    return false;
  }
  FResults.Ok = false;
  ForgetLiveState();
  InputToWindow();
  RepaintFigures();
  // A hand-made, older or cut file is loaded, but the keys it lacks are named.
  if (const std::string warning = MissingKeysWarning(LocalPath(path), notes.MissingKeys);
      !warning.empty()) {
    QMessageBox box(QMessageBox::Warning, "Kambrel", QString::fromStdString(warning),
                    QMessageBox::Ok, this);
    box.exec();
  }
  return true;
}

}  // namespace kambrel
