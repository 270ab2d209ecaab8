// The orbit tracks of a headless chart: "--record STEPS,DAYS" records a new
// track at STEPS instants DAYS apart, beginning with the chart's instant
// (the chart returns to it); "--track FILE" opens a track file, or, with
// --record, saves the recorded track to it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace sdro {

class tengine;

/// A recording: STEPS instants DAYS apart.
struct ttrack_recording {
  int steps = 0;      ///< kMinRecordSteps..kMaxRecordSteps
  double days = 0.0;  ///< more than 0, at most kMaxRecordDays
};
inline constexpr int kMinRecordSteps = 2;
inline constexpr int kMaxRecordSteps = 30000;
inline constexpr double kMaxRecordDays = 36525.0;

struct ttrack_render_options {
  std::optional<ttrack_recording> record;  ///< --record
  std::string track;                       ///< FILE.orb or FILE.sor
};

/// Records, opens or saves as asked, before the chart is drawn. False when a
/// file could not be read or written (the message was given).
bool apply_track_options(tengine& engine, const ttrack_render_options& o);

}  // namespace sdro
