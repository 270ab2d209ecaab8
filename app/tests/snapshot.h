// Pictures of dialogs and views for a look at their layout: the programs
// that write them take the output folder as their first argument.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#include <iostream>

namespace sdro::testing {

/// The output folder named on the command line (else the current one), created.
inline QString snapshot_folder(int argc, char** argv) {
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  return folder;
}

/// Shows the widget at its own size, saves it as folder/name.png and names the file.
inline void save_snapshot(QWidget& w, const QString& folder, const QString& name) {
  w.show();
  w.adjustSize();
  QApplication::processEvents();
  const QString file = folder + "/" + name + ".png";
  w.grab().save(file);
  std::cout << file.toStdString() << '\n';
  w.hide();
}

}  // namespace sdro::testing
