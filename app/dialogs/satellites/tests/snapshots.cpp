// Pictures of the satellite chooser and the satellite dialog (after a
// visibility search), for a look at their layout:
//   build/release/app/satellites_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <iostream>

#include "app/dialogs/satellites/satellite_chooser.h"
#include "app/dialogs/satellites/satellite_dialog.h"
#include "app/running_window.h"
#include "app/tests/snapshot.h"
#include "astro/calendar.h"
#include "astro/instant.h"

int main(int argc, char** argv) {
  using namespace sdro;
  QApplication app(argc, argv);
  const QString folder = testing::snapshot_folder(argc, argv);
  tsatellite_table table;
  table.load(std::string(SDRO_SOURCE_DIR) + "/data/Satelite.tle");
  TSatellitenwahlform::tshown shown{};
  shown[2] = shown[5] = 1;
  TSatellitenwahlform chooser(table, shown, 2461388.0, {});
  testing::save_snapshot(chooser, folder, "satellite_chooser");
  tsatellite_dialog_state s;
  s.instant.latitude = 51.191;
  s.instant.longitude = -9.301;
  s.instant.mjd = mjd_from_jd(table[2].model.el.epoch_jd);
  civil_from_instant(s.instant);
  s.satindex = 2;
  TSatellitensuche dialog(table, s);
  dialog.find_visibility();
  testing::save_snapshot(dialog, folder, "satellite_dialog");
  // The search in the running window, as the screen shows it (under
  // xvfb-run with QT_QPA_PLATFORM=xcb): a search outside the elements'
  // epoch window finds nothing for ten days of steps; the screen is taken,
  // then the search stopped with the window's button.
  s.instant.mjd += 20.0;
  s.satellitentage = 5;
  civil_from_instant(s.instant);
  TSatellitensuche searching(table, s);
  searching.show();
  QTimer::singleShot(300, &searching, [&] {
    const QString file = folder + "/satellite_search_running.png";
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::cout << file.toStdString() << '\n';
    if (auto* running = searching.findChild<TAbbrdlg*>()) running->cancel_button().click();
  });
  searching.find_visibility();
  testing::save_snapshot(searching, folder, "satellite_search_cancelled");
  return 0;
}
