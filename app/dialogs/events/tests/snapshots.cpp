// Writes pictures of the information dialog (both modes), the daily
// overview and the event search with its found dialog in both languages, for a look at their layout (not a test):
// events_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>


#include "app/dialogs/events/daily_overview_window.h"
#include "app/dialogs/events/event_found_dialog.h"
#include "app/dialogs/events/event_search_dialog.h"
#include "app/dialogs/events/time_place_dialog.h"
#include "app/tests/snapshot.h"
#include "engine/engine.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/bodies.h"
#include "astro/language.h"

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
    TExtremumsuchen search(z, {}, nullptr, nullptr, {}, false, messages);
    search.choose_body(sk_merkur);
    search.choose_event(ev_oestliche_elongation);
    save_snapshot(search, folder, "event_search" + suffix);
    TEreignisgefundenForm found({std::string(body_name(sk_merkur)), std::string(event_name(ev_oestliche_elongation)),
                                 "25.03.2024 0h", "18,7°"},
                                true, false);
    save_snapshot(found, folder, "event_found" + suffix);
  }
  return 0;
}
