// Pictures of the whole main window while commands run, for a look at what
// they do: after the output folder, the data directory and a settings file,
// each argument is a step, either a command of the menus or tool bar by its
// German caption, or "shot:NAME" to save the window as NAME.png, or
// "wait:MS" to let the timers run, or "popup:X,Y" to open the chart's popup
// menu at bitmap point X,Y (saved as popup.png; the popup commands that
// follow act there). Dialogs and message boxes that a command
// opens are saved as NAME-dialog-N.png and closed (Cancel, else the last
// button):
//   QT_QPA_PLATFORM=offscreen build/release/app/window_snapshots OUT data sdro32.ini
//       shot:start "&Sommerzeit" shot:summer
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <iostream>
#include <string>

#include "app/chart_view.h"
#include "app/main_window.h"
#include "app/tests/snapshot.h"
#include "app/window_setup.h"
#include "cli/command_line.h"

namespace {

using namespace sdro;

void pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Saves and closes the dialogs the next command opens.
void watch_dialogs(const QString& folder, int& shot) {
  auto* timer = new QTimer;
  timer->setInterval(150);
  QObject::connect(timer, &QTimer::timeout, [folder, &shot] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    const QString file = folder + QStringLiteral("/dialog-%1.png").arg(++shot);
    d->grab().save(file);
    std::cout << file.toStdString() << '\n';
    if (auto* box = qobject_cast<QMessageBox*>(d)) {
      QAbstractButton* no = box->button(QMessageBox::No);
      if (no) {
        no->click();
      } else {
        box->accept();
      }
      return;
    }
    d->reject();
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::cerr << "usage: window_snapshots OUT DATADIR INI [STEP...]\n";
    return 2;
  }
  const QString folder = testing::snapshot_folder(argc, argv);
  tcommand_line cl;
  cl.datadir = argv[2];
  cl.ini = argv[3];
  TKyr5Main window(cl);
  add_window_parts(window);
  if (!window.start()) return 1;
  window.resize(1400, 900);
  pump(600);
  int dialogs = 0;
  watch_dialogs(folder, dialogs);
  for (int i = 4; i < argc; ++i) {
    const std::string step = argv[i];
    if (step.rfind("shot:", 0) == 0) {
      pump(300);
      const QString file = folder + "/" + QString::fromStdString(step.substr(5)) + ".png";
      window.grab().save(file);
      std::cout << file.toStdString() << '\n';
      int n = 0;  // the other windows that are open (the daily overview …)
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || qobject_cast<QMenu*>(top)) continue;
        const QString more = folder + "/" + QString::fromStdString(step.substr(5)) + QStringLiteral("-%1.png").arg(++n);
        top->grab().save(more);
        std::cout << more.toStdString() << '\n';
      }
    } else if (step.rfind("popup:", 0) == 0) {
      const std::size_t comma = step.find(',', 6);
      const QPoint at(std::stoi(step.substr(6, comma - 6)), std::stoi(step.substr(comma + 1)));
      tchart_view& view = window.chart_view();
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
      QApplication::sendEvent(&view, &event);
      pump(200);
      if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->grab().save(folder + "/popup.png");
        menu->close();
      }
    } else if (step.rfind("wait:", 0) == 0) {
      pump(std::stoi(step.substr(5)));
    } else if (QAction* a = window.commands().action(step)) {
      window.commands().refresh();
      std::cout << step << (a->isEnabled() ? "" : " (disabled)") << '\n';
      if (a->isEnabled()) a->trigger();
      pump(200);
    } else {
      std::cerr << "no command " << step << '\n';
    }
  }
  window.close();
  return 0;
}
