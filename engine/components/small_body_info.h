// The information on one displayed asteroid or comet, as the information
// window shows it: the name, the brightness, the place in the horizon, the
// topocentric equator, the geocentric ecliptic with the light time, the
// heliocentric place and the osculating elements, each line a label and a
// text in the interface language.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sdro {

class tengine;

struct tinfo_line {
  std::string label;
  std::string value;
};

struct tinfo_section {
  std::string caption;
  std::vector<tinfo_line> lines;
};

struct tsmall_body_info {
  bool valid = false;      ///< false: no such displayed object, or no place for it
  std::string headline;    ///< the name
  std::string brightness;  ///< "7,3 mag"
  std::vector<tinfo_section> sections;
};

/// The information on the displayed asteroid (`asteroid`) or comet number
/// `index` of the small-body component at the engine's instant, from the
/// places of the last recompute (topocentric, horizon) and the same
/// reduction for the geocentric and heliocentric values.
tsmall_body_info small_body_info(const tengine& engine, bool asteroid, std::size_t index);

}  // namespace sdro
