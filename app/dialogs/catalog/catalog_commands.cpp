// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/catalog/catalog_commands.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/dialogs/catalog/constellation_chooser.h"
#include "app/dialogs/catalog/meteor_chooser.h"
#include "engine/components/meteor_component.h"
#include "app/dialogs/catalog/deep_sky_chooser.h"
#include "app/dialogs/catalog/star_chooser.h"
#include "engine/components/stars_component.h"
#include "app/dialogs/catalog/zone_search_dialog.h"
#include "app/main_window.h"
#include "app/tracking_commands.h"
#include "engine/components/tracking_component.h"
#include "astro/chart_kind.h"
#include "catalog/deep_sky.h"

namespace sdro {
namespace {

// This is the ini section for the chooser search modes and the stored SAO/PPM search text.
constexpr const char* kSettings = "Settings";
/// More loaded entries than this: by default the choosers search on their button only.
constexpr std::size_t kManyEntries = 15000;
/// The zoom chart on a constellation: 30° across.
constexpr double kConstellationRadius = 15.0;

// A stored "…WhileTyping" of true means: search only on the button.
bool search_on_button_only(tengine& e, const char* key, std::size_t entries) {
  // A missing key defaults to entries > 15000. For example, 20000 loaded stars gives true and the
  // search runs only on the button, while 9000 gives false.
  return e.ini().read_bool(kSettings, key, entries > kManyEntries);
}

// The information on a chosen object, until the object information window
// takes it: where it stands, and the offer to follow it in the status line.
void offer_to_follow(TKyr5Main& w, const ttracked& object, const std::string& more) {
  // Without a tracking component the text is only shown as information. Otherwise follow_offer
  // asks the user. Declining ends here, and accepting follows the object by its catalogue index.
  // Every kind other than star is followed as a nebula.
  tengine& e = w.engine();
  ttracking_component* tracking = tracking_component(e);
  const ttracked_place p = tracked_place(e, object);
  // The extra text, when present, goes above the position lines, separated by one newline.
  const std::string text = more.empty() ? tracking_lines(w, p) : more + "\n" + tracking_lines(w, p);
  if (!tracking) {
    e.messages().show(text, kProgramCaption, tmessage_icon::information);
    return;
  }
  if (!follow_offer(w, text)) return;
  if (object.kind == ttracked::tkind::star) {
    tracking->follow_star(e, object.index);
  } else {
    tracking->follow_nebula(e, object.index);
  }
  w.refresh_window_texts();
}

// This does nothing unless stars are loaded. A negative star_index after OK means no star was
// chosen.
void choose_star(TKyr5Main& w) {
  tengine& e = w.engine();
  tstars_component* c = stars_component(e);
  if (!c || !c->stars()) return;
  const tstars& s = *c->stars();
  Tsternwahldialog d(s.stars(), s.level(), search_on_button_only(e, "SearchStarWhileTyping", s.stars().size()), &w);
  if (d.exec() != QDialog::Accepted || d.star_index() < 0) return;
  const tsternrecord& star = s.stars()[static_cast<std::size_t>(d.star_index())];
  offer_to_follow(w, {ttracked::tkind::star, static_cast<int>(d.star_index()), star.designation}, {});
}

void choose_deep_sky(TKyr5Main& w) {
  tengine& e = w.engine();
  tstars_component* c = stars_component(e);
  if (!c || !c->stars()) return;
  const tstars& s = *c->stars();
  TNebelform d(s.nebulae(), search_on_button_only(e, "SearchNebulaWhileTyping", s.nebulae().size()), &w);
  if (d.exec() != QDialog::Accepted || d.object_index() < 0) return;
  const tnebelrecord& n = s.nebulae()[static_cast<std::size_t>(d.object_index())];
  // For deep-sky objects, nebula_info_text is passed as the extra text ahead of the position
  // lines.
  offer_to_follow(w, {ttracked::tkind::nebula, static_cast<int>(d.object_index()), n.designation}, nebula_info_text(n));
}

void search_zone_catalogue(TKyr5Main& w) {
  tengine& e = w.engine();
  const toptional_data& files = e.optional_data();
  // chosen_zone_catalogue picks the catalogue from the ppm setting and from which of the SAO and
  // PPM files are present.
  const tzone_catalogue catalogue = chosen_zone_catalogue(e.config().ppm, files.sao, files.ppm);
  TSAOSuche d(e.data_directory(), catalogue, e.zeitort(), e.config().useaberrat,
              qtext_of(e.ini().read_string(kSettings, "SAOFindText", "")), &w);
  const int result = d.exec();
  // The search text is saved on Cancel too, so the next search starts with it.
  e.ini().write_string(kSettings, "SAOFindText", d.text().toStdString());
  if (result != QDialog::Accepted || !d.found().found) return;
  // The dialog gives a diameter, and the zoom chart takes a radius.
  show_zoom_chart(w, d.found().ra, d.found().dec, d.diameter() / 2.0);
}

void choose_constellation(TKyr5Main& w) {
  tstars_component* c = stars_component(w.engine());
  if (!c || !c->stars()) return;
  TFrmSternbildsuche d(c->stars()->constellations(), &w);
  if (d.exec() != QDialog::Accepted) return;
  // entry_number is 1-based and returns 1 when nothing is selected, so OK without a selection
  // zooms to the first constellation label.
  const tconstellation_label& l = c->stars()->constellations()[static_cast<std::size_t>(d.entry_number() - 1)];
  show_zoom_chart(w, l.ra_date, l.dec_date, kConstellationRadius);
}

void choose_meteor_shower(TKyr5Main& w) {
  tengine& e = w.engine();
  const tmeteor_component* m = meteor_showers(e);
  if (!m) return;
  tconfig_members& k = e.config();
  TMeteorwahlDlg d(m->showers(), k.nmeteor, &w);
  // Cancel or an unchanged choice skips the redraw.
  if (d.exec() != QDialog::Accepted || d.nmeteor() == k.nmeteor) return;
  k.nmeteor = d.nmeteor();
  e.flags().bildneu = true;
  w.run_cycle();
}

}  // namespace

// This sets the zoom centre and radius, switches to the zoom chart with sub-kind 0, and sizes the
// chart to the primary screen width minus 16. Without a screen the width falls back to 1280,
// giving 1264. It marks positions and image as new and runs one cycle before centring the view.
void show_zoom_chart(TKyr5Main& w, double ra, double dec, double radius) {
  tengine& e = w.engine();
  tconfig_members& k = e.config();
  k.zoomkarte = {ra, dec, radius};
  k.kartenart = ka_zoom;
  k.kartenunterart = 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  e.set_chart_diameter((screen ? screen->size().width() : 1280) - 16);
  e.star_selection().from_zoom_chart = true;
  e.flags().positionenneu = true;
  e.flags().bildneu = true;
  w.run_cycle();
  w.centre_chart_view();
}

void add_catalog_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // Star and deep-sky commands need loaded stars and are disabled while an animation runs.
  const auto has_stars = [&e] {
    const tstars_component* c = stars_component(e);
    return c && c->stars() && !e.flags().animationlaeuft;
  };
  t.add(tmenu::info, {{"Ste&rne...", "Sta&rs..."}, QKeySequence(Qt::CTRL | Qt::Key_F11),
                      [&w] { choose_star(w); }, has_stars, {}, true});
  t.add(tmenu::info, {{"&Nebel...", "&Deep Sky..."}, QKeySequence(Qt::SHIFT | Qt::Key_F11),
                      [&w] { choose_deep_sky(w); }, has_stars});
  // The SAO/PPM search needs at least one of the two catalogue files and no running animation.
  t.add(tmenu::info, {{"SAO&/PPM...", ""}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F11),
                      [&w] { search_zone_catalogue(w); },
                      [&e] { return (e.optional_data().sao || e.optional_data().ppm) && !e.flags().animationlaeuft; }});
  t.add(tmenu::info, {{"Stern&bilder", "Constellations..."}, {}, [&w] { choose_constellation(w); }, has_stars});
  t.add(tmenu::objekte, {{"Meteorstr&öme...", "Meteors Showers..."}, {}, [&w] { choose_meteor_shower(w); },
                         [&e] { return meteor_showers(e) != nullptr && !e.flags().animationlaeuft; }});
}

}  // namespace sdro
