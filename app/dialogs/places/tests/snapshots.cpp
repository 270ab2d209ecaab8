// Writes a picture of every place dialog in both languages to a folder, for
// looking at the layouts: places_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>

#include <memory>

#include "app/dialogs/places/date_place_dialog.h"
#include "app/dialogs/places/instant_dialogs.h"
#include "app/dialogs/places/map_place_dialog.h"
#include "app/dialogs/places/place_dialog.h"
#include "app/dialogs/places/places_session.h"
#include "app/tests/snapshot.h"
#include "engine/engine.h"
#include "astro/instant.h"
#include "astro/language.h"

using namespace sdro;

using testing::save_snapshot;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The output folder comes from the command line arguments.
  const QString folder = testing::snapshot_folder(argc, argv);
  tscripted_messages messages;
  // A fixed clock makes every "now" the dialogs show the same in each run.
  tengine engine(messages, std::make_unique<tfixed_clock>(tclock_reading{17, 6, 2031, 10.5}));
  tstart_options options;
  // The program path and settings file are placed in the output folder, and the data comes from
  // the source tree's data directory.
  options.program = QDir(folder).filePath("sdro").toStdString();
  options.settings_file = QDir(folder).filePath("sdro32.ini").toStdString();
  options.bundled_data = {std::string(SDRO_SOURCE_DIR) + "/data"};
  options.interactive = false;
  engine.initialisieren(options);
  for (tlanguage language : {german, english}) {
    // The scope sets the language for this pass, so each dialog built below takes its texts in
    // that language.
    LanguageScope scope(language);
    const QString suffix = language == german ? "_de" : "_en";
    // A fresh session per language, so the location list and the Earth map are loaded again for
    // each pass.
    tplaces_session session(engine);
    const tzeitort& z = engine.zeitort();
    TDatumortForm date(session, z, true);
    save_snapshot(date, folder, "date_place" + suffix);
    TOrtwahldialog place(session, z, true);
    save_snapshot(place, folder, "place" + suffix);
    tearth_map_dialog map(session, z, true);
    // A fixed size gives the map picture the same dimensions in each run.
    map.resize(760, 420);
    save_snapshot(map, folder, "map" + suffix);
    // The confirmation dialog gets a proposal for the fixed map point {-33.9, 18.4} with an empty
    // name.
    TOrtwahldialogkarte confirm(messages, z, proposal_for_map_point(z, {-33.9, 18.4}, ""), true);
    save_snapshot(confirm, folder, "map_confirm" + suffix);
    TTagbrForm fraction(session, z);
    save_snapshot(fraction, folder, "day_fraction" + suffix);
    TUTForm ut(session, z);
    save_snapshot(ut, folder, "ut" + suffix);
    TJDForm jd(session, z);
    save_snapshot(jd, folder, "julian_date" + suffix);
  }
  return 0;
}
