// sdro: the program's entry point and the command-line dispatch.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/lunar_phenomena_mode.h"
#include "cli/riseset_mode.h"
#include "cli/ephemeris_mode.h"
#include "cli/conjunctions_mode.h"
#include "cli/integrate_mode.h"
#include "cli/events_mode.h"
#include "cli/moons_mode.h"
#include "cli/satellite_mode.h"
#include "cli/small_body_ephemeris.h"
#include "cli/eclipse_mode.h"
#include "engine/clock.h"
#include "engine/runtime_folder.h"
#include "cli/render_mode.h"
#include "app/main_window.h"
#include "app/window_setup.h"
#include "app/qt_messages.h"
#include "app/single_instance.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace {

using namespace sdro;

// The user's short date format, from the system locale (Qt and our
// formatter share the tokens d, dd, M, MM, yy, yyyy).
// Textual months or weekdays (MMM, ddd) and the C locale, which has no date
// form of its own, keep the formatter's default day.month.year.
void take_date_format() {
  const QLocale locale = QLocale::system();
  const QString pattern = locale.dateFormat(QLocale::ShortFormat);
  const bool numeric = !pattern.contains(QStringLiteral("MMM")) && !pattern.contains(QStringLiteral("ddd"));
  if (locale.language() != QLocale::C && numeric) set_short_date_format(pattern.toStdString());
}

// The program file as the Qt application will name it (before one exists).
std::filesystem::path program_file(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) return self;
  const std::filesystem::path given = std::filesystem::absolute(argv0, ec);
  return ec ? std::filesystem::path(argv0) : given;
}

int run_window(int argc, char** argv, const tcommand_line& cl) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kyrel_5"));
  QApplication::setApplicationDisplayName(QStringLiteral("Sidaro"));
  take_date_format();
  tqt_messages messages;

  const tsingle_instance instance;
  if (!instance.first()) {
    messages.beep(tbeep::information);
    messages.show("Sorry, Sidaro 3.0 läuft bereits/is already runnuing.", kProgramCaption,
                  tmessage_icon::error);
    return 1;
  }
  if (!clock_is_plausible(make_system_clock()->now())) {
    messages.beep(tbeep::error);
    messages.show("Sorry, Sidaro 3.0 runs only between 1900 and 2155. The Clock of your Computer "
                  "gieves an invalide Date.",
                  kProgramCaption, tmessage_icon::error);
    return 1;
  }
  TKyr5Main window(cl);
  add_window_parts(window);
  if (!window.start()) return 1;
  return QApplication::exec();
}

int run_headless(int argc, char** argv, const tcommand_line& cl) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  take_date_format();
  if (cl.mode() == tcommand_line::tmode::riseset) return run_riseset(cl, std::cout);
  return run_render(cl);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any Qt application object, whatever the mode.
  use_private_runtime_folder();
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // Every message of the command line and the headless modes is built in
  // the language of the settings file, which the parser decides first.
  const tparsed_command_line parsed = parse_command_line(args, program_file(argc > 0 ? argv[0] : "sdro"));
  if (!parsed.error.empty()) {
    std::cerr << "sdro: " << parsed.error << '\n' << (parsed.show_usage ? usage_text() : std::string());
    return kExitBadUsage;
  }
  const tcommand_line::tmode mode = parsed.options.mode();
  if (mode != tcommand_line::tmode::help && mode != tcommand_line::tmode::window) {
    if (const std::string missing = missing_element_file(parsed.options.elements); !missing.empty()) {
      std::cerr << "sdro: " << missing << '\n';
      return kExitBadUsage;
    }
  }
  switch (mode) {
    case tcommand_line::tmode::help:
      std::cout << usage_text();
      return kExitOk;
    case tcommand_line::tmode::render:
    case tcommand_line::tmode::riseset:
      return run_headless(argc, argv, parsed.options);
    case tcommand_line::tmode::ephemeris:
      return run_ephemeris(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::satellite:
      return run_satellite(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::passes:
      return run_passes(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::integrate:
      return run_integrate(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::eclipses:
      return run_eclipses(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::phases:
      return run_phases(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::seasons:
      return run_seasons(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::events:
      return run_events(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::conjunctions:
      return run_conjunctions(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::moons:
      return run_moons(parsed.options, std::cout, std::cerr);
    case tcommand_line::tmode::window:
      break;
  }
  return run_window(argc, argv, parsed.options);
}
