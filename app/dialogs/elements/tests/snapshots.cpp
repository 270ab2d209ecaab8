// Writes pictures of the asteroid and comet dialogs (both pages) and the csv
// format chooser in both languages, for a look at their layout (not a test):
// elements_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTabWidget>

#include <string>

#include "app/dialogs/elements/element_dialog.h"
#include "app/dialogs/elements/small_body_info_window.h"
#include "app/tests/snapshot.h"
#include "astro/language.h"
#include "engine/components/small_bodies_component.h"
#include "engine/engine.h"
#include "state/messages.h"

using namespace sdro;

using testing::save_snapshot;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = testing::snapshot_folder(argc, argv);
  tscripted_messages messages;
  tengine engine(messages);
  add_small_bodies_component(engine);
  const std::string data = std::string(SDRO_SOURCE_DIR) + "/data/";
  tconfig_members& k = engine.config();
  k.pldateiname = data + "planeten.csv";
  k.plkonfiguration = data + "planetoiden.sdp";
  k.kodateiname = data + "kometen.csv";
  k.kokonfiguration = data + "kometen.sdk";
  small_bodies_component(engine)->initialise(engine);
  for (tlanguage language : {german, english}) {
    LanguageScope scope(language);
    const QString suffix = language == german ? "_de" : "_en";
    TPgsPlanetoiden asteroids(engine, messages);
    asteroids.show_page(0);
    save_snapshot(asteroids, folder, "asteroids_single" + suffix);
    asteroids.show_page(1);
    save_snapshot(asteroids, folder, "asteroids_several" + suffix);
    TPgsKometen comets(engine, messages);
    comets.show_page(0);
    save_snapshot(comets, folder, "comets_single" + suffix);
    comets.show_page(1);
    save_snapshot(comets, folder, "comets_several" + suffix);
    TCSVFormateDlg csv;
    save_snapshot(csv, folder, "csv_format" + suffix);
    // The information window's layout, with sample lines.
    tsmall_body_info info;
    info.valid = true;
    info.headline = "(00001) Ceres";
    info.brightness = "7,3 mag";
    info.sections = {{"Horizontsystem", {{"Höhe:", "35,2°"}, {"Azimut:", "123,4°"}, {"Stundenwinkel:", "21h05m"}}},
                     {"Äquator (topozentr.)", {{"RA:", "3h43m40,8s"}, {"DK:", "24°55'08''"}, {"AE:", "2,067342"}}},
                     {"Ekliptik (geozentrisch)",
                      {{"Ekl. Lg:", "59°03'21''"}, {"Ekl. Br:", "4°20'00''"}, {"Lichtzeit:", "17,2 min"}}},
                     {"Heliozentrisch", {{"Hel. Br.:", "9°12'00''"}, {"Hel. Lg.:", "75°00'00''"}, {"r:", "2,7052"}}},
                     {"Bahnelemente", {{"a:", "2,7672015 AE"}, {"e:", "0,0789126"}, {"Epoche:", "2460200,50000"}}}};
    tsmall_body_info_window window(info);
    save_snapshot(window, folder, "small_body_info" + suffix);
  }
  return 0;
}
