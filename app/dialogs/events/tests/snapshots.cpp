// Writes pictures of the information dialog (both modes), the daily
// overview and the dialog of a solar eclipse found in both languages, for a look at their layout (not a test):
// events_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>


#include "app/dialogs/events/daily_overview_window.h"
#include "app/dialogs/events/solar_eclipse_dialog.h"
#include "app/dialogs/events/time_place_dialog.h"
#include "app/tests/snapshot.h"
#include "engine/engine.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/language.h"
#include "events/solar_eclipse.h"
#include "events/solar_eclipse_text.h"

using namespace sdro;

using testing::save_snapshot;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = testing::snapshot_folder(argc, argv);
  tscripted_messages messages;
  tengine engine(messages);
  tzeitort& z = engine.zeitort();
  z.day = 18;
  z.month = 6;
  z.year = 2024;
  z.local_time = 22.5;
  z.daylight_saving = 1;
  instant_from_civil(z);
  z.t = dynamical_centuries(z.mjd, z.delta_t);
  update_derived_fields(z, false);
  for (tlanguage language : {german, english}) {
    LanguageScope scope(language);
    const QString suffix = language == german ? "_de" : "_en";
    const ttime_place_info info = time_place_info(z, {}, kDefaultReferenceAltitudes, {});
    TInfozeitortdlg full(info, TInfozeitortdlg::tmode::full);
    save_snapshot(full, folder, "info_full" + suffix);
    TInfozeitortdlg compact(info, TInfozeitortdlg::tmode::compact);
    save_snapshot(compact, folder, "info_compact" + suffix);
    TTagesuebers overview(engine);
    overview.refill();
    save_snapshot(overview, folder, "overview" + suffix);
    // The eclipse of 2026-08-12 at Kassel.
    tzeitort august = z;
    august.mjd += 775.0;
    const tsolar_eclipse_search s = find_next_solar_eclipse({}, august);
    tsolar_eclipse_found_dialog found(local_instant_text(s.eclipse.track.front().mjd, august).date,
                                      local_block_lines(local_circumstances_block(s.local, august)));
    save_snapshot(found, folder, "solar_eclipse_found" + suffix);
  }
  return 0;
}
