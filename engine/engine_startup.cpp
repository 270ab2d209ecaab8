// Start-up, the graphic recovery and the orderly end of the engine.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>
#include <system_error>

#include "astro/chart_kind.h"
#include "astro/language.h"
#include "ephem/theory_libraries.h"

namespace sdro {
namespace {

// A folder counts as the data directory only when it holds this file as a regular file.
constexpr std::string_view kStarCatalogue = "Sterne.dat";
// Pixels added to the maximum chart diameter on each side of the bitmap: M = 1200 gives a 1222 ×
// 1222 bitmap.
constexpr int kBitmapMargin = 22;

// An empty path never qualifies, so an unset settings path or start directory is skipped rather
// than resolved against the current directory. The error_code overload turns an unreadable folder
// into "absent" instead of an exception.
bool has_star_catalogue(const std::filesystem::path& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_regular_file(dir / kStarCatalogue, ec);
}

// Any existing entry counts, not only regular files, and an error reads as absent.
bool file_present(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace

// Candidates are tried in order and the first one holding the star catalogue wins. An explicit
// directory is the only candidate. Otherwise the order is the saved settings path, the start
// directory, the bundled folders and then the program's folder. Only on success are
// data_directory_ and may_rewrite_catalogues_ set.
bool tengine::find_data_directory(const tstart_options& options) {
  std::vector<std::filesystem::path> candidates;
  if (!options.data_directory.empty()) {
    candidates.push_back(options.data_directory);  // given explicitly: the only choice
  } else {
    if (!settings_.path.empty()) candidates.push_back(settings_.path);
    candidates.push_back(options.start_directory);
    candidates.insert(candidates.end(), options.bundled_data.begin(), options.bundled_data.end());
    if (options.program.has_parent_path()) candidates.push_back(options.program.parent_path());
  }
  for (const auto& dir : candidates) {
    if (has_star_catalogue(dir)) {
      std::error_code ec;
      const auto absolute = std::filesystem::absolute(dir, ec);
      // If absolute() fails, the path is kept as given. lexically_normal removes "." and ".."
      // steps, so the path stored in the settings stays stable.
      data_directory_ = (ec ? dir : absolute).lexically_normal();
      // Only the window's first start in a new year renews the caches of
      // the catalogue files; a headless run computes its year in memory. A
      // folder marked with kProtectedDataMarker (the shipped data carry it)
      // or named as protected keeps its catalogue files as they are.
      may_rewrite_catalogues_ =
          interactive_ && !std::filesystem::exists(data_directory_ / kProtectedDataMarker, ec);
      // Any protected folder equivalent to the chosen one clears the flag. equivalent compares the
      // entries on disk, so two spellings of one folder match.
      for (const auto& p : options.protected_data) {
        if (std::filesystem::equivalent(data_directory_, p, ec)) may_rewrite_catalogues_ = false;
      }
      return true;
    }
  }
  return false;
}

// Must run after data_directory_ is set, since every name is built from it. The optional-data
// flags record presence only, while the file names are set whether or not those files exist.
void tengine::set_default_file_names() {
  optional_data_.moon_map = file_present(data_file("sdk.dat"));
  optional_data_.sao = file_present(data_file("0001+0+1.dat"));
  optional_data_.ppm = file_present(data_file("0001+0+1.ppm"));
  config_.ort_dateiname = data_file("Orte.csv").string();
  config_.plkonfiguration = data_file("planetoiden.sdp").string();
  config_.kokonfiguration = data_file("kometen.sdk").string();
  config_.tledateiname = data_file("Satelite.tle").string();
  config_.labeldateiname = data_file("lables.sdl").string();
}

// On failure the old bitmap and max_chart_size_ stay, so a caller can retry with another size. On
// success the bitmap starts black.
bool tengine::create_bitmap(int max_size) {
  QImage image(max_size + kBitmapMargin, max_size + kBitmapMargin, QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.fill(Qt::black);
  bitmap_ = std::move(image);
  max_chart_size_ = max_size;
  return true;
}

// The settings are read before the language is set, because they may put the place into
// config_.zeitort. The data directory, bitmap, components, clock and start configuration follow,
// and the first cycle comes last. Any early return leaves initialisiert false, so nothing is
// drawn.
bool tengine::initialisieren(const tstart_options& options) {
  interactive_ = options.interactive;
  screen_width_ = options.screen_width;
  // Resets every run-time flag, so a repeated call starts from the same state.
  flags_ = truntime_flags{};

  // Defaults of every configuration member; the theory libraries identify
  // themselves once, and the start-up theory follows from them.
  config_ = default_config_members();
  usability_ = identify_theory_libraries();
  config_.theorie = startup_theory(usability_);

  // The settings file and the first-run question.
  settings_path_ = options.settings_file.empty() ? settings_file_path(options.program)
                                                 : options.settings_file;
  ini_ = tinifile::load(settings_path_);
  settings_ = read_settings(ini_, config_.zeitort);
  // The question is asked only on a first run in the window. A headless run keeps the language
  // from the settings and writes nothing here.
  if (settings_.first_run && interactive_) {
    const bool deutsch = messages_.ask_yes_no(
        "Do you want to switch to the german version?\n\rMöchten Sie auf die deutsche "
        "Sprachversion umschalten?",
        kProgramCaption, tmessage_icon::question);
    settings_.language = deutsch ? german : english;
    settings_.first_run = false;
    write_language(ini_, settings_);
    ini_.save(settings_path_);
  }
  set_current_language(settings_.language);

  // The data directory.
  if (!find_data_directory(options)) {
    if (!options.data_directory.empty()) {
      // The folder was named (--datadir): it is the folder, not the installation.
      messages_.show(options.data_directory.string() +
                         std::string(tr(": dieser Ordner enthält die Katalogdateien von Sidaro 3.0 nicht "
                                        "(Sterne.dat fehlt); nennen Sie das Datenverzeichnis.",
                                        ": this folder does not hold the catalogue files of Sidaro 3.0 "
                                        "(Sterne.dat is missing); name the data directory.")),
                     kProgramCaption, tmessage_icon::error);
    } else {
      messages_.show(tr("Die Installation von Sidaro 3.0 scheint beschädigt zu sein.Installieren Sie "
                        "Sidaro 3.0 neu. Weitere Informationen enthält die Datei liesmich.txt.",
                        "The Installation of Sidaro 3.0 seems to be corrupt.Please reinstall Sidaro "
                        "3.0. For further Informations see readme.txt."),
                     kProgramCaption, tmessage_icon::error);
      // Dropping the "Daten" section forgets the saved data path, so the next start searches the
      // candidates afresh.
      ini_.erase_section("Daten");
      if (interactive_) ini_.save(settings_path_);
    }
    settings_.dark_sky = false;
    return false;
  }
  settings_.path = data_directory_.string();
  set_default_file_names();
  open_labels(tlabel_context::startup);

  // The off-screen bitmap.
  const int wanted = sdro::max_chart_size(settings_.grafikgroesse, screen_width_);
  // There are two attempts: first the size from the settings and screen width, then the screen
  // width + 150 clamped to 800..2750 (a 1280 screen gives 1430). Start-up stops only if both fail.
  if (!create_bitmap(wanted) && !create_bitmap(std::clamp(screen_width_ + 150, 800, 2750))) {
    messages_.show(tr("Fehler bei der Initialisierung", "Error during Initialization"),
                   kProgramCaption, tmessage_icon::error);
    return false;
  }
  config_.kartenart = ka_horizont;
  // The chart keeps a 30-pixel margin to the screen but never exceeds the bitmap: screen 1280 and
  // M 1200 give 1200.
  config_.kartengroesse = std::min(screen_width_ - 30, max_chart_size_);

  // The place, the subsystems, the date and the start configuration.
  config_.zeitort = default_config_members().zeitort;
  // Every component initialises after the place is reset, and any component reporting failure
  // aborts start-up.
  for_each_component([this](tcomponent& c) { c.initialise(*this); });
  for (const auto& c : components_) {
    if (c->failed()) return false;
  }
  // With sdro.kcf the clock is read again after the file, so that start always shows the clock's
  // instant.
  set_from_clock();
  const char* start_file = settings_.use_last_configuration ? "autoexec.kcf" : "sdro.kcf";
  start_configuration_file_ = data_file(start_file);
  start_configuration_ = read_start_configuration(start_configuration_file_);
  // A solar-eclipse or Earth-map chart from the file falls back to the horizon chart. When the sky
  // is forced below, the subtype is reset as well.
  if (!settings_.always_sky_at_startup &&
      (config_.kartenart == ka_sonnenfinsternis || config_.kartenart == ka_erdkarte)) {
    config_.kartenart = ka_horizont;
  }
  // A file that left the place-file name empty gets the default back.
  if (config_.ort_dateiname.empty()) config_.ort_dateiname = data_file("Orte.csv").string();
  if (!settings_.use_last_configuration) set_from_clock();
  if (settings_.always_sky_at_startup) {
    config_.kartenart = ka_horizont;
    config_.kartenunterart = 0;
  }

  // The first pass of the cycle.
  flags_.initialisiert = true;
  // Both flags are set, so the first cycle recomputes positions and draws.
  flags_.positionenneu = flags_.bildneu = true;
  zyklus();
  return true;
}

void tengine::first_show() {
  add_history_entry();
  // The first draw must build the star selection: the last selected limit is
  // put just below the current one (the limit itself stays as configured, so
  // no file ever sees a changed value).
  star_selection_.last_star_limit = config_.grenzgroessesterne - 1;
  flags_.sternemehr = true;
}

void tengine::grafikNeuAnlegen(int durchmesser, int fallback) {
  const int previous = max_chart_size_;
  // The star limit is capped at level × 10 before the bitmap is rebuilt: level 60 caps it at 600.
  if (config_.grenzgroessesterne > settings_.level * 10) config_.grenzgroessesterne = settings_.level * 10;
  if (!create_bitmap(sdro::max_chart_size(durchmesser, screen_width_))) {
    // Uses the fallback, or the previous maximum when the fallback is not positive.
    create_bitmap(fallback > 0 ? fallback : previous);
    messages_.show(tr("Für die gegenwärtigen Fartiefe ist der Maximalwert für Kartendurchmesser ist "
                      "zu groß gewählt. Der alte Wert wird wiederhergestellt. Reduzieren Sie ggf. "
                      "die Farbtiefe auf Ihrem System.",
                      "Maximal Diameter of Maps too large. The old value will be restored."),
                   kProgramCaption, tmessage_icon::error);
  }
  // The settings keep the maximum that was actually created, so a refused request is not saved.
  settings_.grafikgroesse = max_chart_size_;
  // Clips the current diameter to the new maximum and marks the chart for redraw.
  set_chart_diameter(config_.kartengroesse);
  flags_.positionenneu = true;
  // Positions are recomputed before the components recreate their parts and the chart is drawn.
  aktualisieren();
  for_each_component([this](tcomponent& c) { c.recreate(*this); });
  karteZeichnen();
}

void tengine::beenden() {
  // Before a successful start, or in a headless run, no file is written.
  if (!flags_.initialisiert || !interactive_) return;
  if (settings_.use_last_configuration) {
    tconfig_members k = captured();
    // A Jupiter-moons chart is stored as a horizon chart, so the next start opens with the
    // horizon.
    if (k.kartenart == ka_jupitermonde) k.kartenart = ka_horizont;
    write_config_file(data_file("autoexec.kcf"), encode_record(k), messages_);
  }
  write_settings(ini_, settings_);
  // A failed save is only reported as a warning, and the end goes on.
  if (!ini_.save(settings_path_)) {
    messages_.show(settings_path_.string() +
                       std::string(tr(" kann nicht geschrieben werden.", " cannot be written.")),
                   kProgramCaption, tmessage_icon::warning);
  }
}

}  // namespace sdro
