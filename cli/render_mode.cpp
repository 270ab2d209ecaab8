// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/render_mode.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <iostream>

#include "engine/animation/track_render.h"
#include "engine/components/stars_component.h"
#include "engine/engine.h"
#include "cli/start_options.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "engine/components/bodies_component.h"
#include "engine/components/earth_map_component.h"
#include "engine/components/eclipse_map_component.h"
#include "engine/components/grids_component.h"
#include "engine/components/local_horizon_component.h"
#include "engine/components/meteor_component.h"
#include "engine/components/planet_grid_component.h"
#include "engine/components/small_bodies_component.h"
#include "cli/option_text.h"
#include "engine/components/satellites_component.h"
#include "cli/render_options.h"
#include "cli/small_body_ephemeris.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/tracking_component.h"
#include "engine/components/user_labels_component.h"

namespace sdro {
namespace {

// Checks every record since the engine was built, so an error from the start or from the cycle
// counts equally.
bool any_error(const tscripted_messages& messages) {
  return std::any_of(messages.records().begin(), messages.records().end(),
                     [](const tmessage_record& r) { return r.icon == tmessage_icon::error; });
}

int fail(const std::string& text) {
  std::cerr << "sdro: " << text << '\n';
  return kExitFailed;
}

// The PNG is encoded in memory first, so a failed encoding never touches the file; the bytes then
// go to write_file_atomically.
bool write_png(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  return write_file_atomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

int run_render(const tcommand_line& cl) {
  tscripted_messages messages(&std::cerr);
  // All components are registered on the engine before start_headless runs.
  tengine engine(messages);
  add_stars_component(engine);
  add_sky_chart_component(engine);
  add_grids_component(engine);
  add_bodies_component(engine);
  add_local_horizon_component(engine);
  add_planet_grid_component(engine);
  add_small_bodies_component(engine);
  add_tracking_component(engine);
  add_satellites_component(engine);
  add_earth_map_component(engine);
  add_eclipse_map_component(engine);
  add_meteor_component(engine);
  add_user_labels_component(engine);
  if (const std::string failed = start_headless(engine, messages, cl, true); !failed.empty()) return fail(failed);
  // The first show happens after a successful start and before element files, options and the
  // cycle.
  engine.first_show();
  // Element files of the run, and the small bodies to show.
  tsmall_bodies_component* small = small_bodies_component(engine);
  // The first refused element file ends the run with exit code 2, before any option is applied.
  for (const std::string& file : cl.elements) {
    if (const std::string bad = small->add_element_file(file); !bad.empty()) {
      std::cerr << "sdro: " << element_file_refusal(file, bad) << '\n';
      return kExitBadUsage;
    }
  }
  if (!cl.show.empty()) {
    // show returns the first unknown name, or an empty string when every name is known.
    if (const std::string unknown = small->show(engine, cl.show); !unknown.empty()) {
      std::cerr << "sdro: --show " << echoed(unknown)
                << tr(": kein Planetoid und kein Komet der Bahnelemente", ": no asteroid or comet of the element files")
                << '\n';
      return kExitBadUsage;
    }
  }
  // A track file that is only shown brings its configuration: the options
  // of the command line come after it. A recording starts at --date.
  const ttrack_render_options& tracks = cl.tracks;
  const auto track_failed = [&tracks] {
    return fail(std::string(tr("die Bahnspur ist misslungen: ", "the orbit track failed: ")) + tracks.track);
  };
  // A shown track is applied here, before the horizon, chart and command values. A recorded one is
  // applied at 603, after apply_command_values has set the date.
  if (!tracks.record && !apply_track_options(engine, tracks)) return track_failed();
  // A refused horizon file gives exit code 1, not the usage code 2.
  if (const std::string refused = apply_horizon_option(engine, cl.chart); !refused.empty()) return fail(refused);
  apply_chart_options(engine, cl.chart, engine.screen_width());
  if (!cl.meteor.empty()) {
    const int n = find_meteor_shower(meteor_showers(engine)->showers(), cl.meteor);
    // find_meteor_shower returns 0 when nothing matches; otherwise the shower's number goes to
    // nmeteor.
    if (n == 0) {
      std::cerr << "sdro: --meteor " << echoed(cl.meteor)
                << tr(": kein Meteorstrom der Liste (Name oder Nummer in meteore.csv)",
                      ": no meteor shower of the list (a name or number in meteore.csv)")
                << '\n';
      return kExitBadUsage;
    }
    engine.config().nmeteor = n;
  }
  apply_command_values(engine, cl);
  if (tracks.record && !apply_track_options(engine, tracks)) return track_failed();
  // One cycle draws the chart; the PNG is written only when no error message was recorded.
  engine.zyklus();
  if (any_error(messages)) {
    return fail(std::string(tr("die Karte wurde nicht fehlerfrei gezeichnet", "the chart was not drawn without errors")));
  }

  const int d = engine.config().kartengroesse;
  // The bitmap may be larger than the chart, so only the top-left kartengroesse × kartengroesse
  // square is saved.
  if (!write_png(engine.bitmap().copy(0, 0, d, d), cl.render)) {
    return fail(std::string(tr("kann nicht schreiben: ", "cannot write ")) + cl.render);
  }
  // Stdout receives the status texts and then the path; errors go only to stderr.
  for (const std::string& text : engine.statuszeile().texts()) std::cout << text << '\n';
  std::cout << cl.render << '\n';
  return 0;
}

}  // namespace sdro
