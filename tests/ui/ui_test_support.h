#pragma once
// What the window's tests share: finding controls, answering message boxes,
// reading the verdict label.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <string>
#include <utility>

namespace kambrel::uitest {

// Answers every modal message box while it lives: records its icon and text
// and presses the chosen button.
class TBoxAnswerer {
 public:
  struct TBox {
    QMessageBox::Icon icon;
    QString text;
    QStringList buttons;
  };

  TBoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }
  void Reply(QMessageBox::StandardButton button) { reply_ = button; }
  QList<TBox> Take() { return std::exchange(boxes_, {}); }
  QStringList TakeTexts() {
    QStringList texts;
    for (const auto& b : Take()) texts << b.text;
    return texts;
  }

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QStringList buttons;
    for (const QAbstractButton* b : box->buttons()) buttons << b->text();
    boxes_.append({box->icon(), box->text(), buttons});
    QAbstractButton* button = box->button(reply_);
    if (!button) button = box->button(QMessageBox::Ok);
    if (!button) button = box->escapeButton();  // "Odustani" of a question not expected
    button->click();
  }

  QTimer timer_;
  QMessageBox::StandardButton reply_ = QMessageBox::Ok;
  QList<TBox> boxes_;
};

// Answers every modal file dialog while it lives: records what it proposes
// (folder and file name), then types `Answer` into its name box and accepts,
// or cancels when Answer is empty.
class TFileDialogAnswerer {
 public:
  struct TSeen {
    QFileDialog::AcceptMode mode;
    QString folder;
    QString proposed;
  };

  TFileDialogAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Respond(); });
    timer_.start();
  }
  QString Answer;
  QList<TSeen> Seen;

 private:
  void Respond() {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    const QStringList selected = d->selectedFiles();
    Seen.append({d->acceptMode(), d->directory().absolutePath(),
                 selected.isEmpty() ? QString() : QFileInfo(selected[0]).fileName()});
    if (Answer.isEmpty()) {
      d->reject();
      return;
    }
    d->findChild<QLineEdit*>("fileNameEdit")->setText(Answer);
    static_cast<QDialog*>(d)->accept();
  }

  QTimer timer_;
};

template <typename T>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  if (!c) qFatal("no control %s", name);
  return c;
}

// The edit box of a parameter row or of another field, by its key ("ed" + key).
inline QLineEdit* Edit(QWidget& w, const std::string& key) {
  return Child<QLineEdit>(w, ("ed" + key).c_str());
}

// Replaces the text of an edit box keystroke by keystroke, as the engineer would.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// The first two controls placed directly in `panel` that cover each other, named with their
// texts; empty when none does.
inline QString OverlapIn(const QWidget* panel) {
  const QList<QWidget*> placed = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < placed.size(); ++i)
    for (int j = i + 1; j < placed.size(); ++j)
      if (placed[i]->geometry().intersects(placed[j]->geometry()))
        return placed[i]->objectName() + " " + placed[i]->property("text").toString() + " / " +
               placed[j]->objectName() + " " + placed[j]->property("text").toString();
  return {};
}

// The red frame of a field that cannot be read or was refused.
inline bool IsFramedRed(const QWidget* field) { return field->styleSheet().contains("border"); }

// The label's text as a reader sees it: no-break spaces read as blanks.
inline QString Shown(const QLabel* l) { return l->text().replace(QChar(0xA0), ' '); }

inline bool IsGreen(const QLabel* l) {
  return l->palette().color(QPalette::WindowText) == QColor(0, 128, 0);
}
inline bool IsRed(const QLabel* l) {
  return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

}  // namespace kambrel::uitest
