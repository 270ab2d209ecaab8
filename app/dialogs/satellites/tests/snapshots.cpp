// Pictures of the satellite chooser and the satellite dialog (after a
// visibility search), for a look at their layout:
//   build/release/app/satellites_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/dialogs/satellites/satellite_chooser.h"
#include "app/dialogs/satellites/satellite_dialog.h"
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
  return 0;
}
