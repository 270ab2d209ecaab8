// Writes pictures of the asteroid and comet dialogs (both pages) and the csv
// format chooser in both languages, for a look at their layout (not a test):
// elements_dialogs_snapshots OUT_FOLDER
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTabWidget>

#include <iostream>
#include <string>

#include "app/dialogs/elements/element_dialog.h"
#include "app/dialogs/elements/small_body_info_window.h"
#include "app/running_window.h"
#include "app/tests/snapshot.h"
#include "astro/language.h"
#include "engine/components/small_bodies_component.h"
#include "engine/engine.h"
#include "places/instant_entry.h"
#include "state/messages.h"

using namespace sdro;

using testing::save_snapshot;

// Builds an engine with the planet, asteroid and comet files from the source tree's data folder.
// For German and then English, it renders the asteroid and comet dialogs on both pages, the csv
// format dialog and the small-body information window filled with fixed sample lines. Each is
// saved as a picture named by its content and a language suffix. It then moves the instant to 1
// January 2300, opens the asteroid dialog on Ceres and starts an integration, which a timer
// photographs and cancels. The output folder comes from the command line.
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
    // The scope lives until the end of each pass, so every widget of the pass is built under one
    // language.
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
    // Marked valid, with fixed texts rather than computed ones, so the window's picture does not
    // depend on the engine's state.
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
  // The running window of the integration over the asteroid dialog, as the
  // screen shows it (run under xvfb-run with QT_QPA_PLATFORM=xcb): Ceres
  // integrated to the year 2300, the screen taken after a moment, then
  // cancelled with the window's button.
  tzeitort z = engine.zeitort();
  // z is a copy of the engine's instant; it is written back before complete_instant so that call
  // sees the new date.
  set_instant_from_ut(z, 1, 1, 2300, 0.0);
  engine.zeitort() = z;
  engine.complete_instant();
  for (tlanguage language : {german, english}) {
    LanguageScope scope(language);
    // Accuracy 0 for German and 2 for English, so the two pictures also differ in the integration
    // setting.
    k.integrationsgenauigkeit = language == german ? 0 : 2;
    TPgsPlanetoiden dialog(engine, messages);
    dialog.show_page(0);
    // Ceres is found by the start of its entry text; besides setting the index, activated is
    // emitted so the dialog reacts as to a pick by hand.
    const int ceres = dialog.objects().findText(QStringLiteral("Ceres"), Qt::MatchStartsWith);
    dialog.objects().setCurrentIndex(ceres);
    emit dialog.objects().activated(ceres);
    dialog.show();
    dialog.adjustSize();
    const QString name = QStringLiteral("integration_running") + (language == german ? "_de" : "_en");
    // The timer is parented to the dialog; when it fires it grabs the whole primary screen, prints
    // the file path and, if the dialog has a running window as a child, clicks its cancel button.
    QTimer::singleShot(1500, &dialog, [&] {
      const QString file = folder + "/" + name + ".png";
      QGuiApplication::primaryScreen()->grabWindow(0).save(file);
      std::cout << file.toStdString() << '\n';
      if (auto* running = dialog.findChild<TAbbrdlg*>()) running->cancel_button().click();
    });
    // The timer set above is still pending when the integration starts; the dialog is hidden
    // afterwards, before the next language's dialog is built.
    dialog.integrate_to_current_date();
    dialog.hide();
  }
  return 0;
}
