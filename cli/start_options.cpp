// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/start_options.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include "astro/language.h"

#ifndef SDRO_BUNDLED_DATA_DIR
// An empty default means no bundled directory was configured; the test below checks only the first
// character.
#define SDRO_BUNDLED_DATA_DIR ""
#endif

namespace sdro {
tstart_options start_options(const tcommand_line& cl, bool interactive) {
  tstart_options o;
  // The executable's path comes from Qt, which is why an application must be running.
  const std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
  o.program = program;
  o.settings_file = cl.ini;
  o.data_directory = cl.datadir;
  std::error_code ec;
  // With the error_code form, a current directory that cannot be read leaves start_directory empty
  // instead of throwing.
  o.start_directory = std::filesystem::current_path(ec);
  const std::filesystem::path exe_dir = program.parent_path();
  // A configured bundled directory is searched first and also marked protected. Then come the data
  // beside the executable and the share tree next to it.
  if (*SDRO_BUNDLED_DATA_DIR) {
    o.bundled_data.push_back(SDRO_BUNDLED_DATA_DIR);
    o.protected_data.push_back(SDRO_BUNDLED_DATA_DIR);
  }
  o.bundled_data.push_back(exe_dir / "data");
  o.bundled_data.push_back(exe_dir / ".." / "share" / "sidaro" / "data");
  // Without a primary screen, screen_width keeps its default.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) o.screen_width = screen->geometry().width();
  o.interactive = interactive;
  return o;
}

std::string start_up_failed() { return std::string(tr("der Start ist misslungen", "the start-up failed")); }

std::string configuration_failure(const tscripted_messages& messages, const std::string& file) {
  // If no message was recorded, the engine reported nothing, which is read as the file not being
  // found; any record means it was found but rejected.
  return std::string(messages.records().empty()
                         ? tr("Konfigurationsdatei nicht gefunden: ", "configuration file not found: ")
                         : tr("Konfigurationsdatei nicht geladen: ", "configuration file not loaded: ")) +
         file;
}

std::string catalogues_failed() {
  return std::string(tr("die Kataloge konnten nicht geladen werden (siehe die Meldung oben; --datadir nennt das "
                        "Datenverzeichnis)",
                        "the catalogues could not be loaded (see the message above; --datadir names the data "
                        "directory)"));
}

std::string start_headless(tengine& engine, tscripted_messages& messages, const tcommand_line& cl,
                           bool with_config) {
  // Headless starts always pass interactive false.
  if (!engine.initialisieren(start_options(cl, false))) return start_up_failed();
  const tconfig_read start = engine.start_configuration();
  // Only a foreign or damaged start configuration ends the run; any other result goes on.
  if (start == tconfig_read::foreign || start == tconfig_read::damaged) {
    return std::string(tr("die Startkonfiguration kann nicht geladen werden: ",
                          "the start configuration cannot be loaded: ")) +
           engine.start_configuration_file().string();
  }
  if (with_config && !cl.config.empty() && !engine.load_configuration(cl.config)) {
    return configuration_failure(messages, cl.config);
  }
  return {};
}

void apply_command_values(tengine& engine, const tcommand_line& cl) {
  tzeitort& z = engine.zeitort();
  // The date replaces the time and zone, and daylight saving is cleared, so only the given zone
  // hours and minutes set the offset.
  if (const auto& d = cl.date) {
    z.year = d->year;
    z.month = d->month;
    z.day = d->day;
    z.local_time = d->hours;
    z.zone = d->zone_hours;
    z.additional_minutes = d->zone_minutes;
    z.daylight_saving = 0;
  }
  if (const auto& p = cl.place) {
    z.latitude = p->latitude;
    z.longitude = p->west_longitude;
    z.height = p->height;
    z.place_name = p->name();
  }
  if (const auto& size = cl.size) {
    // A size above the current maximum first rebuilds the graphics at that size before the
    // diameter is set.
    if (*size > engine.max_chart_size()) engine.grafikNeuAnlegen(*size, engine.max_chart_size());
    engine.set_chart_diameter(*size);
  }
  // The instant is completed after all fields are set. The two flags then mark the positions and
  // the picture for recomputation.
  engine.complete_instant();
  engine.flags().positionenneu = true;
  engine.flags().bildneu = true;
}

theadless_engine::theadless_engine(std::ostream* echo) {
  // A Qt application is created only when none exists. The offscreen platform is set before it is
  // constructed, so no display is needed. argc_ and argv_ are members because Qt requires them to
  // stay valid for as long as the application lives.
  if (!QCoreApplication::instance()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  messages_ = std::make_unique<tscripted_messages>(echo);
  // The engine is created after the messages because it keeps a reference to them.
  engine_ = std::make_unique<tengine>(*messages_);
}

theadless_engine::~theadless_engine() = default;

std::string theadless_engine::start(const tcommand_line& cl, bool with_config,
                                    const std::function<void(tengine&)>& add_components) {
  // Components are added before start_headless, so they are present during start-up.
  if (add_components) add_components(*engine_);
  return start_headless(*engine_, *messages_, cl, with_config);
}

}  // namespace sdro
