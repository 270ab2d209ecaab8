// The engine's state, configuration capture and apply, and the cycle.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>
#include <exception>

#include "engine/empty_chart.h"
#include "astro/derived_fields.h"
#include "astro/instant.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "chart/colour_tables.h"
#include "chart/surface/raster_surface.h"
#include "events/lunar_eclipse.h"

namespace sdro {

tengine::tengine(tmessage_service& messages, std::unique_ptr<tclock> clock)
    : messages_(messages), clock_(std::move(clock)) {}

tengine::~tengine() = default;

// --- components ------------------------------------------------------------------

void tengine::add_component(std::unique_ptr<tcomponent> c) { components_.push_back(std::move(c)); }

// Returns the first component with the name; null when none matches.
tcomponent* tengine::component(std::string_view name) const {
  for (const auto& c : components_) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

void tengine::for_each_component(const std::function<void(tcomponent&)>& f) {
  for (auto& c : components_) f(*c);
}

// --- view state --------------------------------------------------------------------

void tengine::set_chart_diameter(int requested) {
  // Kept within 1..max_chart_size_ (a request of 0 becomes 1); the image is always marked for
  // redrawing.
  config_.kartengroesse = std::clamp(requested, 1, max_chart_size_);
  flags_.bildneu = true;
}

void tengine::set_night_dimming(bool on) {
  // A repeated call does nothing, so the day colours saved on switching on are never overwritten
  // by the night table.
  if (on == night_) return;
  if (on) {
    day_colours_ = config_.farben;
    config_.farben = night_colour_table();
    for (int i = 0; i < kFontCount; ++i) {
      day_font_colours_[i] = config_.schriften[i].farbe;
      // Four fonts turn bright red (255, 0, 0), all others dark red (128, 0, 0).
      const bool bright = i == font_charts || i == font_objects || i == font_earth_map || i == font_horizon;
      config_.schriften[i].farbe = bright ? colour_rgb(255, 0, 0) : colour_rgb(128, 0, 0);
    }
  } else {
    config_.farben = day_colours_;
    for (int i = 0; i < kFontCount; ++i) config_.schriften[i].farbe = day_font_colours_[i];
  }
  night_ = on;
  flags_.bildneu = true;
}

void tengine::set_track_file_open(bool open) {
  if (open == flags_.bahndateioffen) return;
  if (open) {
    // The three visibility choices are saved and all hidden while the track file is open, and
    // restored when it closes.
    shown_before_track_file_ = {config_.planeten, config_.planetoiden, config_.kometen};
    config_.planeten = config_.planetoiden = config_.kometen = false;
  } else {
    config_.planeten = shown_before_track_file_[0];
    config_.planetoiden = shown_before_track_file_[1];
    config_.kometen = shown_before_track_file_[2];
  }
  flags_.bahndateioffen = open;
  flags_.bildneu = true;
}

void tengine::set_language(tlanguage language) {
  settings_.language = language;
  set_current_language(language);
  // No status update during the start phase.
  if (!flags_.startphase && on_status) on_status();
}

void tengine::set_from_clock() { instant_from_clock(config_.zeitort, clock_->now()); }

void tengine::complete_instant() { instant_from_civil(config_.zeitort); }

tstatuszeile tengine::statuszeile() const { return sdro::statuszeile(*this); }

// --- capture and apply ---------------------------------------------------------------

tconfig_members tengine::captured() const {
  tconfig_members k = config_;
  if (flags_.bahndateioffen) {  // the user's choice, not the flags cleared for the track file
    k.planeten = shown_before_track_file_[0];
    k.planetoiden = shown_before_track_file_[1];
    k.kometen = shown_before_track_file_[2];
  }
  if (night_) {  // night dimming never reaches a configuration
    k.farben = day_colours_;
    for (int i = 0; i < kFontCount; ++i) k.schriften[i].farbe = day_font_colours_[i];
  }
  // A captured configuration never keeps `useaberrat`; take_members clears it on the way in too.
  k.useaberrat = false;
  // Each component adds its own members after the engine's.
  for (const auto& c : components_) c->capture(*this, k);
  return k;
}

// Takes the members of step 6 of an apply; setters with side effects that
// belong to other subsystems follow through the components.
void tengine::take_members(const tconfig_members& k) {
  // The instant, the fonts and in night mode the colours survive the copy; apply takes the instant
  // and fonts in their own steps.
  const tzeitort zeitort = config_.zeitort;
  const auto schriften = config_.schriften;
  const auto farben = config_.farben;
  config_ = k;
  config_.zeitort = zeitort;
  config_.schriften = schriften;  // fonts follow in their own step
  if (night_) {
    // In night mode the record's colours become the day colours to return to, while the night
    // table stays on screen.
    day_colours_ = k.farben;
    config_.farben = farben;
  }
  if (flags_.bahndateioffen) {  // the record's choice waits while the track file is shown
    // While the track file is open the record's choices become the ones to restore, and the bodies
    // stay hidden.
    shown_before_track_file_ = {k.planeten, k.planetoiden, k.kometen};
    config_.planeten = config_.planetoiden = config_.kometen = false;
  }
  config_.useaberrat = false;
  // A meteor index beyond the known count falls back to 0.
  if (config_.nmeteor > meteor_count_) config_.nmeteor = 0;
  // Any mirroring value other than -1 becomes 1.
  if (config_.spiegelung != -1) config_.spiegelung = 1;
  // Normalised to 0..359: -90 gives -90 + 360 = 270, 450 gives 90.
  config_.drehwinkel = ((config_.drehwinkel % 360) + 360) % 360;
  // PPM can be chosen only if its data exist, and is forced on when PPM is installed without SAO.
  if (!optional_data_.ppm) config_.ppm = false;
  if (optional_data_.ppm && !optional_data_.sao) config_.ppm = true;
  config_.theorie = accepted_theory(k.theorie, usability_);
}

void tengine::apply(const tconfig_members& k) {
  // The instant is set and completed before any step, so every component sees the new instant.
  config_.zeitort = k.zeitort;
  complete_instant();
  // Runs every component's apply for one step, in the order the components were added.
  const auto step = [this](tapply_step s) { for_each_component([&](tcomponent& c) { c.apply(*this, s); }); };
  // Each group of members is set right before its step, so the components for places, asteroids,
  // comets and the TLE file read the new values; the order of steps matters.
  config_.ort_dateiname = k.ort_dateiname;
  step(tapply_step::ort_datenbank);
  config_.planetoid = k.planetoid;
  config_.pldateiname = k.pldateiname;
  config_.plmodus = k.plmodus;
  config_.plkonfiguration = k.plkonfiguration;
  step(tapply_step::planetoiden);
  config_.komet = k.komet;
  config_.kokonfiguration = k.kokonfiguration;
  config_.komodus = k.komodus;
  config_.kodateiname = k.kodateiname;
  step(tapply_step::kometen);
  config_.tledateiname = k.tledateiname;
  step(tapply_step::tle_datei);
  take_members(k);
  step(tapply_step::einstellungen);
  step(tapply_step::aktive_kleinkoerper);
  // In night mode the shown font colours stay dimmed and the record's colours are saved as day
  // colours.
  for (int i = 0; i < kFontCount; ++i) {
    const tcolour_value farbe = config_.schriften[i].farbe;
    config_.schriften[i] = k.schriften[i];
    if (night_) {
      day_font_colours_[i] = k.schriften[i].farbe;
      config_.schriften[i].farbe = farbe;
    }
  }
  step(tapply_step::schriften);
  step(tapply_step::bahndatei);
  step(tapply_step::zeichenwerkzeuge);
  step(tapply_step::satelliten);
  // Labels are opened only when a file name is configured.
  if (!config_.labeldateiname.empty()) open_labels(tlabel_context::apply);
  step(tapply_step::labels);
  set_chart_diameter(config_.kartengroesse);
  step(tapply_step::kartengroesse);
  flags_.bildneu = true;
}

void tengine::open_labels(tlabel_context context) {
  if (!label_store_) return;
  // A file refused once is not offered again on every apply (undo, history).
  if (context == tlabel_context::apply && config_.labeldateiname == refused_label_file_) return;
  // A new database the user agreed to start replaces the name; a file that
  // could not be read keeps its name, so the configuration still points at it.
  const std::filesystem::path now = open_label_database(*label_store_, config_.labeldateiname, context, messages_);
  // An empty result remembers the name as refused; otherwise the refusal is forgotten and the name
  // becomes the path that was opened.
  refused_label_file_ = now.empty() ? config_.labeldateiname : std::string();
  if (!now.empty()) config_.labeldateiname = now.string();
}

tconfig_read tengine::read_start_configuration(const std::filesystem::path& path) {
  const tconfig_load r = read_config_file(path, config_, messages_);
  // Only on success is the record applied and its file name remembered.
  if (r.status != tconfig_read::ok) return r.status;
  apply(r.config_record);
  config_record_.set_dateiname(path.string());
  return r.status;
}

bool tengine::load_configuration(const std::filesystem::path& path) {
  // The instant shown before loading is kept and becomes previous_instant_ only on success.
  const ttrack_instant before{config_.zeitort.year, config_.zeitort.mjd};
  if (read_start_configuration(path) != tconfig_read::ok) return false;
  previous_instant_ = before;
  // Cleared so the following cycle may add a history entry for the loaded configuration.
  rueckkehr_ = false;
  flags_.positionenneu = true;
  flags_.bildneu = true;
  zyklus();
  return true;
}

bool tengine::save_configuration(const std::filesystem::path& path) {
  if (!write_config_file(path, capture(), messages_)) {
    // A failed save leaves the configuration without a file name.
    config_record_.set_dateiname("");
    return false;
  }
  config_record_.set_dateiname(path.string());
  return true;
}

void tengine::add_undo_snapshot() {
  auto c = std::make_unique<tconfig>();
  c->set_record(captured());
  undo_.add_keeping(std::move(c), 2);
}

void tengine::add_history_entry() {
  auto c = std::make_unique<tconfig>();
  c->set_record(captured());
  history_.add(std::move(c));
}

// --- the cycle -------------------------------------------------------------------------

void tengine::aktualisieren() {
  if (flags_.berechnungein) {
    busy(true);
    // Leaving the zoom chart whose stars made the current selection forces new positions.
    if (star_selection_.from_zoom_chart && config_.kartenart != ka_zoom) flags_.positionenneu = true;
    if (flags_.positionenneu) {
      complete_instant();
      update_derived_fields(config_.zeitort, config_.uselast);
      set_lunar_eclipse_fields(config_.zeitort);  // the Earth's shadow on the Moon
      for_each_component([this](tcomponent& c) { c.prepare(*this); });
      // -400 as previous limits makes the next star recompute treat every magnitude as new.
      star_selection_.last_star_limit = -400;
      star_selection_.last_nebula_limit = -400;
    }
  } else {
    // Suspended: nothing is recomputed for the chart, but the status line
    // still follows the date (its Julian date and sidereal time).
    complete_instant();
    update_derived_fields(config_.zeitort, config_.uselast);
  }
  if (on_menus) on_menus();
  if (!flags_.startphase && on_status) on_status();
}

void tengine::draw_chart() {
  traster_surface surface(bitmap_);
  clear_chart(surface);
  bool drawn = false;
  for (auto& c : components_) {
    // Every component claiming the chart kind draws, in order; an exception from one is reported
    // and the next still draws.
    if (!c->draws(config_.kartenart, config_.kartenunterart)) continue;
    drawn = true;
    try {
      c->draw(*this, surface);
    } catch (const std::exception&) {
      report_drawing_error();  // the chart drawn so far stays
    }
  }
  // The empty chart appears only when no component claimed the kind.
  if (!drawn) draw_empty_chart(surface, config_, config_.kartengroesse);
}

void tengine::report_drawing_error() {
  report_drawing_error(tr("Grafikfehler bei Darstellung des lokalen Horizonts. Sie sollten die Darstellung des "
                          "lokalen Horizontverlaufes abschalten.",
                          "Error while painting horizon-line. You should disable the local-horizon option."));
}

void tengine::report_drawing_error(std::string_view problem) {
  // Once the user answers no, later drawing errors stay silent.
  if (!settings_.show_fatal_grafic_errors) return;
  settings_.show_fatal_grafic_errors = messages_.ask_yes_no(
      std::string(problem) + " " +
          std::string(tr("Soll Sidaro 3.0 diese oder ähnliche Fehlermeldungen weiterhin anzeigen?",
                         "Shall Sidaro 3.0 show this or similar messages again?")),
      kProgramCaption, tmessage_icon::error);
}

void tengine::karteZeichnen() {
  // Nothing happens before initialisation or without a bitmap.
  if (!flags_.initialisiert || bitmap_.isNull()) return;
  busy(true);
  for_each_component([this](tcomponent& c) { c.before_draw(*this); });
  // A redraw alone (bildneu) keeps the old positions; they are recomputed only for positionenneu
  // or sternemehr.
  if (flags_.berechnungein && (flags_.positionenneu || flags_.bildneu || flags_.sternemehr)) {
    if (flags_.positionenneu || flags_.sternemehr) compute_positions_step();
    draw_chart();
  }
  // Cleared in every case, also while calculation is suspended; toggle_calculation sets
  // positionenneu again on resuming.
  flags_.positionenneu = flags_.bildneu = flags_.sternemehr = false;
  if (on_bitmap) on_bitmap();
  if (!flags_.startphase) {
    // A return (rueckkehr_) adds no history entry; every drawn cycle after the start phase adds an
    // undo snapshot.
    if (settings_.auto_history && !rueckkehr_) add_history_entry();
    add_undo_snapshot();
  }
  rueckkehr_ = false;
  if (on_status && !flags_.startphase) on_status();
  busy(false);
}

void tengine::zyklus() {
  aktualisieren();
  karteZeichnen();
}

void tengine::compute_positions_step() {
  const bool horizon = config_.kartenart == ka_horizont && config_.kartenunterart == 0;
  // During an animation stars are not rebuilt unless more stars were asked for, the selection came
  // from the zoom chart, or the horizon chart is shown.
  star_selection_.may_rebuild = !flags_.animationlaeuft || flags_.sternemehr ||
                                star_selection_.from_zoom_chart || horizon;
  for_each_component([this](tcomponent& c) { c.compute_positions(*this); });
  // The limits are stored only after all components have used the previous ones.
  star_selection_.last_star_limit = config_.grenzgroessesterne;
  star_selection_.last_nebula_limit = config_.grenzgroessenebel;
}

// Positions without drawing: bildneu is set so the next karteZeichnen draws them.
void tengine::recompute() {
  aktualisieren();
  if (!flags_.initialisiert) return;
  if (flags_.berechnungein && (flags_.positionenneu || flags_.sternemehr)) {
    busy(true);
    compute_positions_step();
    busy(false);
    flags_.positionenneu = flags_.sternemehr = false;
    flags_.bildneu = true;
  }
}

void tengine::toggle_calculation() {
  flags_.berechnungein = !flags_.berechnungein;
  // Resuming forces new positions and runs a full cycle; suspending only refreshes the menus.
  if (flags_.berechnungein) {
    flags_.positionenneu = true;
    zyklus();
  } else if (on_menus) {
    on_menus();
  }
}

}  // namespace sdro
