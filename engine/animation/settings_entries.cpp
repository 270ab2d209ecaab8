// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/animation/settings_entries.h"

#include <charconv>

#include "engine/animation/animation_steps.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "places/clock_entry.h"

namespace sdro {
namespace {

constexpr double kOneSecond = 0.0001;  ///< packed h.mmss

// Trims spaces only, then demands that the whole rest is a decimal integer: empty text, trailing
// characters, a '+' sign or a value too large for long all give nothing, while a leading '-' is
// read.
std::optional<long> integer(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Both bounds are inclusive.
std::optional<long> in_range(std::string_view text, long lo, long hi) {
  const auto v = integer(text);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

/// The time field as packed h.mmss: empty or "0" is 0; else 0:00:01 … 23:59:59.
std::optional<double> packed_time(std::string_view text) {
  // The clock reader decides first; an empty field means a time of 0.
  const tclock_entry c = read_clock_entry(text, true);
  if (c.state == tclock_entry::empty) return 0.0;
  // A plain integer zero such as "0" or " 00 " is taken as 0 even when the clock reader refuses
  // it.
  if (const auto zero = integer(text); zero && *zero == 0) return 0.0;
  if (c.state != tclock_entry::accepted) return std::nullopt;
  if (c.hours == 0.0) return 0.0;
  // Anything below one second, with a 1e-9 tolerance, is refused.
  if (c.hours < 1.0 / 3600 - 1e-9) return std::nullopt;
  // The bias is added before hours_to_packed rounds to whole seconds.
  return hours_to_packed(c.hours + kClockReadingBias);
}

}  // namespace

// Any value outside the four named cases falls through to schritte.
std::string& tanimation_entries::operator[](tanimation_entry e) {
  switch (e) {
    case tanimation_entry::zeit: return zeit;
    case tanimation_entry::tage: return tage;
    case tanimation_entry::sterntage: return sterntage;
    case tanimation_entry::schritte: break;
  }
  return schritte;
}

tanimation_entries animation_entries(const tanimation& a) {
  tanimation_entries e;
  e.zeit = format_clock_entry(packed_to_hours(a.zeitschritt), true);
  e.tage = std::to_string(a.tage);
  e.sterntage = std::to_string(a.sterntage);
  e.schritte = std::to_string(a.schritte);
  return e;
}

// Each field is checked on its own with the same ranges that take_animation_entries uses.
std::optional<std::string> animation_entry_error(tanimation_entry which, std::string_view text) {
  switch (which) {
    case tanimation_entry::zeit:
      if (packed_time(text)) return std::nullopt;
      return std::string(tr("Das Zeitintervall muß positiv, >0:00:01 und < 24 oder 0 sein! Die Eingabe wird im "
                            "Format (h)h:mm(:ss)",
                            "Time Intervall must be, positive, >0:00:01 and < 24 or 0! The Format must be "
                            "(h)h:mm(:ss)"));
    case tanimation_entry::tage:
      // Days may be 0, since the time field can carry the step alone.
      if (in_range(text, 0, 36525)) return std::nullopt;
      return std::string(tr("Das Tagesintervall muß zwischen positiv und <36525 sein!",
                            "Intervall in Days must be positive and <36525!"));
    case tanimation_entry::sterntage:
      // Sidereal days start at 1.
      if (in_range(text, 1, 36525)) return std::nullopt;
      return std::string(tr("Das Intervall für Sterntage muß zwischen positiv und <36525 sein!",
                            "Intervall for sidereal Days mst be positive and <36525!"));
    case tanimation_entry::schritte:
      // The automatic stop needs between 2 and 30000 steps.
      if (in_range(text, 2, 30000)) return std::nullopt;
      return std::string(tr("Das Intervall für automatisches Beenden muß >1 und <30000 sein!",
                            "The Intervall for automatic Stop must be >1 and <30000!"));
  }
  return std::nullopt;
}

// Every field is parsed before anything is written, so a refused field leaves the settings
// untouched; they are tested in the order zeit, tage, sterntage, schritte and the first refused
// one is named.
std::optional<tanimation_entry> take_animation_entries(const tanimation_entries& e, tanimation& a) {
  const auto zeit = packed_time(e.zeit);
  if (!zeit) return tanimation_entry::zeit;
  const auto tage = in_range(e.tage, 0, 36525);
  if (!tage) return tanimation_entry::tage;
  const auto sterntage = in_range(e.sterntage, 1, 36525);
  if (!sterntage) return tanimation_entry::sterntage;
  const auto schritte = in_range(e.schritte, 2, 30000);
  if (!schritte) return tanimation_entry::schritte;
  // Days "0" with an empty or zero time would make a step of nothing, so the time becomes one
  // second (packed 0.0001).
  a.zeitschritt = *tage == 0 && *zeit == 0.0 ? kOneSecond : *zeit;
  a.tage = static_cast<std::int32_t>(*tage);
  a.sterntage = static_cast<std::int32_t>(*sterntage);
  a.schritte = static_cast<std::int32_t>(*schritte);
  return std::nullopt;
}

// The units are hundredths of a second: 10 becomes "0,10 s".
std::string interval_label(int units) { return point_to_comma(format_fixed_trimmed(2, units / 100.0)) + " s"; }

// name_immer wins over name_einmal; neither flag set gives 2.
int name_choice(const ttrack_file_settings& b) { return b.name_immer ? 0 : b.name_einmal ? 1 : 2; }

// Choice 2 clears both flags.
void set_name_choice(ttrack_file_settings& b, int choice) {
  b.name_immer = choice == 0;
  b.name_einmal = choice == 1;
}

// The flags nest: jahr only counts with datum set, and jahr_vierstellig only with jahr set.
int date_choice(const ttrack_file_settings& b) {
  if (!b.datum) return 0;
  if (!b.jahr) return 1;
  return b.jahr_vierstellig ? 3 : 2;
}

// Example: choice 2 sets datum and jahr and clears jahr_vierstellig.
void set_date_choice(ttrack_file_settings& b, int choice) {
  b.datum = choice >= 1;
  b.jahr = choice >= 2;
  b.jahr_vierstellig = choice >= 3;
}

}  // namespace sdro
