// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/chart/chart_commands.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/chart_view.h"
#include "app/dialogs/chart/chart_dialogs.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/tool_icon.h"
#include "astro/chart_kind.h"
#include "cli/render_options.h"
#include "engine/chart_point.h"
#include "engine/components/sky_chart_component.h"
#include "chart/surface/rnd.h"
#include "chart/view_commands.h"
#include "chart/viewport.h"

namespace sdro {
namespace {

// Submenu captions in German and English. Each command that passes one of them is placed under
// that submenu.
constexpr tbitext kZoomSubmenu{"&Vergrößerung", "&Zoom"};
constexpr tbitext kOverviewSubmenu{"Zentr&um der Übersichtskarte", "Move Equatorial View"};
constexpr tbitext kSectionSubmenu{"Ka&rtenausschnitt", "Goto"};
constexpr tbitext kRotateSubmenu{"&Drehen/Spiegeln", "Inversion/&Rotation"};
constexpr tbitext kConstellationSubmenu{"&Sternbilder", "Constellations"};
constexpr tbitext kStarSubmenu{"&Darstellung der Sterne", "Display of the Stars"};
constexpr tbitext kZoomToSubmenu{"Zoomen auf", "&Zoom to"};

// Falls back to 1280×1024 when there is no primary screen, so the fit and zoom commands still get
// a size to work with.
QRect screen_geometry() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1280, 1024);
}

/// The state of one window that the commands share.
class tchart_commands {
 public:
  // A single instance is shared by every command through a shared_ptr. It holds references to the
  // window and its engine, which must stay alive for as long as any command can run.
  explicit tchart_commands(TKyr5Main& w) : w_(w), e_(w.engine()) {}

  tengine& e() { return e_; }
  tconfig_members& k() { return e_.config(); }
  TKyr5Main& w() { return w_; }
  // M() is the engine's upper bound for the chart diameter; d() is the current diameter,
  // kartengroesse.
  int M() const { return e_.max_chart_size(); }
  int d() const { return e_.config().kartengroesse; }
  bool zoom_chart() const { return e_.config().kartenart == ka_zoom; }
  // The overview is not a kind of its own: it is the horizon kind with sub-kind 1.
  bool overview() const { return e_.config().kartenart == ka_horizont && e_.config().kartenunterart == 1; }
  // The sub-kind only matters for the horizon kind. For every other kind the kind alone decides,
  // so is_chart(ka_nordhimmel, 5) is true whenever the northern chart is shown.
  bool is_chart(int kind, int sub) const {
    return e_.config().kartenart == kind && (kind != ka_horizont || e_.config().kartenunterart == sub);
  }
  // True only on a zoom chart whose sky chart component reports its zone catalogue in use. Without
  // the component it is false.
  bool zone_stars_in_use() const {
    const tsky_chart_component* c = sky_chart(e_);
    return zoom_chart() && c && c->zone_catalogue_in_use();
  }

  /// Runs the cycle for what a command changed.
  void run(const tview_change& c) {
    // The flags are ORed in, so a command that does not need a step never clears a request that is
    // already pending from elsewhere.
    e_.flags().positionenneu = e_.flags().positionenneu || c.positionenneu;
    e_.flags().bildneu = e_.flags().bildneu || c.bildneu;
    e_.flags().sternemehr = e_.flags().sternemehr || c.sternemehr;
    // The cycle runs at once with the combined flags, so each command shows its effect before it
    // returns.
    w_.run_cycle();
  }
  // The three fields are, in order, positionenneu, bildneu and sternemehr: only the picture is
  // redrawn, while positions and the star selection stay as they are.
  void redraw() { run({false, true, false}); }

  /// Which side of the window the chart was last fitted to: while one is
  /// active, a new window size (maximising) fits the chart again.
  enum class tfit { none, window_width, window_height };

  // The requested value is limited by usable_chart_diameter against M() before the engine takes
  // it. The fit mode is stored first, so any call without a fit argument switches refitting off.
  void set_diameter(int value, tfit fit = tfit::none) {
    fit_ = fit;
    e_.set_chart_diameter(usable_chart_diameter(value, M()));
    redraw();
  }
  // When fitted_diameter yields nothing the diameter stays as it is. The fit mode is still
  // recorded, so a later resize can try again.
  void fit(int target, tfit fit = tfit::none) {
    if (const auto v = fitted_diameter(d(), target, M())) {
      set_diameter(*v, fit);
    } else {
      fit_ = fit;
    }
  }
  // Uses the scroll area's own width or height, unlike the screen fits that use the primary
  // screen's size.
  void fit_window(tfit fit) {
    const QScrollArea& a = w_.chart_scroll();
    this->fit(fit == tfit::window_width ? a.width() : a.height(), fit);
  }
  /// The window changed its size.
  void window_resized() {
    // Zoom charts keep their diameter on resize. The other charts refit only after "Fenstergröße"
    // or "Fensterhöhe" set fit_.
    if (fit_ != tfit::none && !zoom_chart()) fit_window(fit_);
  }

  void scroll_to(int x, int y) {
    w_.chart_scroll().horizontalScrollBar()->setValue(x);
    w_.chart_scroll().verticalScrollBar()->setValue(y);
  }
  // map_section turns the key into fractions of each scroll range, which are then rounded to bar
  // positions. For example, a fraction of 0.5 on a bar whose maximum is 800 scrolls it to 400.
  void section(int key) {
    const tsection_fraction f = map_section(key, overview());
    QScrollBar* h = w_.chart_scroll().horizontalScrollBar();
    QScrollBar* v = w_.chart_scroll().verticalScrollBar();
    scroll_to(rnd(f.horizontal * h->maximum()), rnd(f.vertical * v->maximum()));
  }

  // Selecting the overview, sub-kind 1, starts it scrolled to the top left. Positions are
  // recomputed only when leaving a Jupiter or Saturn moons chart; the picture is always redrawn.
  void select_chart(int kind, int sub) {
    const int before = k().kartenart;
    k().kartenart = kind;
    k().kartenunterart = sub;
    if (sub == 1) scroll_to(0, 0);
    run({before == ka_jupitermonde || before == ka_saturnmonde, true, false});
  }
  /// A zoom chart on a new target opens with the target in the middle.
  void enter_zoom(const tview_change& c) {
    run(c);
    // Centring comes after run(), once the new zoom chart has been drawn.
    w_.centre_chart_view();
  }
  /// The dialog "Umgebungskarte festlegen" opened on a centre (degrees of
  /// date) with the current radius; OK shows the zoom chart it asks for.
  void zoom_dialog(double ra, double dec) {
    // The dialog starts at the given centre and the current radius zoomkarte[2]. A cancelled
    // dialog changes nothing.
    TRektEingForm dialog(e_.messages(), ra, dec, k().zoomkarte[2], &w_);
    if (dialog.exec() != QDialog::Accepted) return;
    const tzoom_entry& r = dialog.entry();
    // zoom_to derives the new zoom chart from the entered centre and radius, bounded by the screen
    // width and M(); its change is then run and the view centred.
    enter_zoom(zoom_to(k(), r.ra, r.dec, r.radius, screen_geometry().width(), M()));
  }

  /// The window colour behind the chart and the scroll steps follow each drawing.
  void after_drawing() {
    // Called after every drawing through the engine's on_bitmap chain.
    const tsky_chart_component* c = sky_chart(e_);
    QScrollArea& area = w_.chart_scroll();
    // The black background role is used only when the component asks for a black window and the
    // current kind is a sky chart. Otherwise, and without the component, the dark role is used.
    const bool black = c && c->background().window_black && sky_chart_of(k().kartenart, k().kartenunterart);
    area.setBackgroundRole(black ? QPalette::Shadow : QPalette::Dark);
    // Step sizes come from the chart diameter against the visible width and height, so they follow
    // both zoom and window size.
    const tscroll_range h = scroll_range(d(), area.viewport()->width());
    const tscroll_range v = scroll_range(d(), area.viewport()->height());
    area.horizontalScrollBar()->setSingleStep(h.small_step);
    area.horizontalScrollBar()->setPageStep(h.large_step);
    area.verticalScrollBar()->setSingleStep(v.small_step);
    area.verticalScrollBar()->setPageStep(v.large_step);
  }

  void mouse_at(int x, int y) {
    tsky_chart_component* c = sky_chart(e_);
    // Without the component, or when it yields no projection for the current chart, the coordinate
    // display is left unchanged.
    if (!c) return;
    const auto p = c->projection(e_);
    if (p) w_.show_coordinates(mouse_coordinates_text(*p, x, y, e_.settings().azimut));
  }

  // The engine flag and the saved dark_sky setting change together, so the choice survives to the
  // next start. Positions and picture are both recomputed.
  void night_dimming(bool on) {
    e_.set_night_dimming(on);
    e_.settings().dark_sky = on;
    apply_night_palette();
    run({true, true, false});
  }
  /// The red-on-black scheme of the windows while night dimming is on.
  void apply_night_palette() {
    // The day palette is saved only on the first switch to night. A repeated call while night
    // stays on keeps the original, so switching back restores the palette from before dimming.
    if (e_.night_dimming()) {
      if (!day_palette_) day_palette_ = std::make_unique<QPalette>(QApplication::palette());
      // Starts from a default palette, so roles not listed below keep their default colours.
      QPalette p;
      const QColor black(0, 0, 0), dark_red(128, 0, 0), red(255, 0, 0);
      for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                              QPalette::ToolTipBase, QPalette::Shadow, QPalette::Dark, QPalette::Mid}) {
        p.setColor(role, black);
      }
      for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                              QPalette::BrightText, QPalette::HighlightedText}) {
        p.setColor(role, red);
      }
      p.setColor(QPalette::Highlight, dark_red);
      p.setColor(QPalette::Light, dark_red);
      p.setColor(QPalette::Midlight, dark_red);
      QApplication::setPalette(p);
    } else if (day_palette_) {
      QApplication::setPalette(*day_palette_);
      day_palette_.reset();
    }
  }

 private:
  TKyr5Main& w_;
  tengine& e_;
  // The application palette from before night dimming. It is empty while dimming is off.
  std::unique_ptr<QPalette> day_palette_;
  // The window side of the last window fit. It is none after any other diameter change.
  tfit fit_ = tfit::none;
};

/// Tells the commands when the chart area changes its size (once per burst).
class tresize_watcher : public QObject {
 public:
  // The area is the Qt parent, so the watcher is deleted with it.
  tresize_watcher(QWidget& area, std::function<void()> resized) : QObject(&area), resized_(std::move(resized)) {
    area.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // A burst of resize events starts a single zero-delay timer, so `resized` runs once when the
    // event loop is free. pending_ is cleared before the callback, so a resize caused by the
    // callback schedules another run.
    if (event->type() == QEvent::Resize && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        resized_();
      });
    }
    // Returns false so the area still handles its own resize events.
    return false;
  }

 private:
  // Called once per burst of resizes.
  std::function<void()> resized_;
  // True while a callback is scheduled but has not yet run.
  bool pending_ = false;
};

using tshared = std::shared_ptr<tchart_commands>;

// `kind` registers one chart kind in the chart menu: triggering selects it, it is enabled only
// while not shown and checked while shown.
void add_chart_kind_commands(tcommand_table& t, const tshared& c) {
  const auto kind = [&t, c](tbitext caption, QKeySequence key, int chart, int sub, bool separator = false) {
    t.add(tmenu::karte, {caption, key, [c, chart, sub] { c->select_chart(chart, sub); },
                         [c, chart, sub] { return !c->is_chart(chart, sub); },
                         [c, chart, sub] { return c->is_chart(chart, sub); }, separator});
  };
  kind({"Sichtbarer &Himmel", "Sky"}, QKeySequence(Qt::CTRL | Qt::Key_H), ka_horizont, 0);
  // The sky map command builds its zoom chart with enter_zoom_chart from the screen width and M().
  // It is disabled while a zoom chart is already shown.
  t.add(tmenu::karte, {{"S&ternkarte", "Sky Map"}, QKeySequence(Qt::CTRL | Qt::Key_K),
                       [c] { c->enter_zoom(enter_zoom_chart(c->k(), screen_geometry().width(), c->M())); },
                       [c] { return !c->zoom_chart(); }, [c] { return c->zoom_chart(); }});
  t.add(tmenu::karte, {{"&Kartenbereich festlegen...", "&Center Sky Map to..."}, QKeySequence(Qt::SHIFT | Qt::Key_Z),
                       [c] { c->zoom_dialog(c->k().zoomkarte[0], c->k().zoomkarte[1]); }});
  // Shift with the digits 1 to 9 and then 0 selects the zoom presets in menu order.
  static constexpr Qt::Key kZoomKeys[kZoomMenuCount] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
  for (int i = 0; i < kZoomMenuCount; ++i) {
    const std::string_view caption = zoom_menu_caption(i);
    t.add(tmenu::karte, {{caption, caption}, QKeySequence(Qt::SHIFT | kZoomKeys[i]),
                         [c, i] {
                           tconfig_members& k = c->k();
                           c->enter_zoom(zoom_to(k, k.zoomkarte[0], k.zoomkarte[1], zoom_menu_radius(i),
                                                 screen_geometry().width(), c->M()));
                         },
                         {}, {}, false, kZoomToSubmenu});
  }
  kind({"&Nördlicher Sternhimmel", "&Nothern Sky"}, QKeySequence(Qt::CTRL | Qt::Key_N), ka_nordhimmel, 0);
  kind({"Südlicher Sternhimmel", "Southern Sky"}, QKeySequence(Qt::SHIFT | Qt::Key_N), ka_suedhimmel, 0);
  // The same kind as "Sichtbarer Himmel" with sub-kind 1; is_chart keeps the two apart, so only
  // one of them is checked.
  kind({"&Übersicht", "&Equator Map"}, QKeySequence(Qt::CTRL | Qt::Key_A), ka_horizont, 1);
}

void add_diameter_commands(tcommand_table& t, const tshared& c) {
  // Every diameter command without its own enabled test is disabled on a zoom chart.
  const auto not_zoom = [c] { return !c->zoom_chart(); };
  const auto item = [&t, not_zoom](tbitext caption, QKeySequence key, std::function<void()> run,
                                   std::function<bool()> enabled = {}) {
    t.add(tmenu::ansicht, {caption, key, std::move(run),
                           enabled ? enabled : std::function<bool()>(not_zoom), {}, false, kZoomSubmenu});
  };
  item({"&Vergrößerung...", "&Zoom..."}, QKeySequence(Qt::CTRL | Qt::Key_V), [c] {
    TZoomfaktForm dialog(c->d(), c->M(), &c->w());
    // The dialog opens on the current diameter and its bound M(). set_diameter limits the entered
    // value again.
    if (dialog.exec() == QDialog::Accepted) c->set_diameter(dialog.diameter());
  });
  item({"&Größer", "&Greater"}, QKeySequence(Qt::CTRL | Qt::Key_Plus),
       [c] {
         // When larger_diameter has no larger value the diameter is left alone and a warning beep
         // sounds instead.
         if (const auto v = larger_diameter(c->d(), c->M())) {
           c->set_diameter(*v);
         } else {
           c->e().messages().beep(tbeep::warning);
         }
       },
       [c] { return !c->zoom_chart() && c->d() < c->M(); });
  // Enabled only above kZoomOutLimit, so shrinking stops at that diameter.
  item({"&Kleiner", "&Smaller"}, QKeySequence(Qt::CTRL | Qt::Key_Minus), [c] { c->set_diameter(smaller_diameter(c->d())); },
       [c] { return !c->zoom_chart() && c->d() > kZoomOutLimit; });
  // The two screen fits leave fit_ at none, so a later window resize does not refit to the screen.
  item({"&Bildschirmgröße", "Fit to Screen-Width"}, QKeySequence(Qt::CTRL | Qt::Key_Return),
       [c] { c->fit(screen_geometry().width()); });
  item({"Bildschirmh&öhe", "Fit to Screen-Height"}, QKeySequence(Qt::SHIFT | Qt::Key_Return),
       [c] { c->fit(screen_geometry().height()); });
  // The window fits remember their side, so maximising or resizing the window fits the chart
  // again.
  item({"&Fenstergröße", "Fit to Window-Width"}, QKeySequence(Qt::CTRL | Qt::Key_Backspace),
       [c] { c->fit_window(tchart_commands::tfit::window_width); });
  item({"Fensterhöhe", "Fit to Window-Height"}, QKeySequence(Qt::SHIFT | Qt::Key_Backspace),
       [c] { c->fit_window(tchart_commands::tfit::window_height); });
}

void add_overview_commands(tcommand_table& t, const tshared& c) {
  t.add(tmenu::ansicht, {{"&Festlegen...", "&Enter..."}, QKeySequence(Qt::SHIFT | Qt::Key_K),
                         [c] {
                           // The dialog opens on the overview's current centre, in hours of right
                           // ascension. On OK, centre_overview updates the config and the returned
                           // change is run.
                           TUebersichtForm dialog(c->e().messages(), overview_centre_ra_hours(c->k()), &c->w());
                           if (dialog.exec() == QDialog::Accepted) c->run(centre_overview(c->k(), dialog.ra_hours()));
                         },
                         {}, {}, false, kOverviewSubmenu});
  // Left and right pass opposite shifts, +15 and -15, to shift_overview.
  t.add(tmenu::ansicht, {{"Nach &links", "To left"}, QKeySequence(Qt::CTRL | Qt::Key_L),
                         [c] { c->run(shift_overview(c->k(), 15)); }, {}, {}, false, kOverviewSubmenu});
  t.add(tmenu::ansicht, {{"Nach &rechts", "To right"}, QKeySequence(Qt::CTRL | Qt::Key_R),
                         [c] { c->run(shift_overview(c->k(), -15)); }, {}, {}, false, kOverviewSubmenu});
}

void add_section_commands(tcommand_table& t, const tshared& c) {
  static constexpr struct {
    tbitext caption;
    int key;
  } kSections[] = {
      {{"&oben", "&Top"}, 8},          {{"o&ben rechts", "top right"}, 9},  {{"&rechts", "&right"}, 6},
      {{"u&nten rechts", "bottom right"}, 3}, {{"&unten", "&bottom"}, 2},     {{"unten l&inks", "bottom left"}, 1},
      {{"&links", "&left"}, 4},        {{"oben lin&ks", "top left"}, 7},    {{"&Mitte", "&Center"}, 5},
  };
  // Each section answers to its digit. The digits follow the keypad layout: 7 top left, 8 top, 5
  // middle, 3 bottom right.
  for (const auto& s : kSections) {
    const int key = s.key;
    // Relies on Qt::Key_0 to Qt::Key_9 being consecutive codes, so Key_0 + 5 is Key_5.
    const auto digit = static_cast<Qt::Key>(Qt::Key_0 + key);
    QAction* a = t.add(tmenu::ansicht, {s.caption, QKeySequence(digit), [c, key] { c->section(key); },
                                        {}, {}, false, kSectionSubmenu});
    // setShortcuts replaces the single key given in the command. The keypad variant is needed
    // because keypad digits carry KeypadModifier.
    a->setShortcuts({QKeySequence(digit), QKeySequence(Qt::KeypadModifier | digit)});
  }
}

void add_rotation_commands(tcommand_table& t, const tshared& c) {
  // Puts each command it adds into the rotation submenu before handing it to the table.
  const auto add = [&t](tcommand command) {
    command.submenu = kRotateSubmenu;
    t.add(tmenu::ansicht, std::move(command));
  };
  add({{"&Karte drehen...", "&Rotate..."}, QKeySequence(Qt::Key_F5), [c] {
         TDrehwinkelForm dialog(c->k().drehwinkel, &c->w());
         if (dialog.exec() == QDialog::Accepted) c->run(set_rotation(c->k(), dialog.degrees()));
       }});
  // Both turns use the step turn_maps from the settings, with opposite signs.
  add({{"Nach &links drehen", "Turn &left"}, QKeySequence(Qt::CTRL | Qt::Key_F5),
       [c] { c->run(turn_chart(c->k(), c->e().settings().turn_maps)); }});
  add({{"Nach &rechts drehen", "Turn &right"}, QKeySequence(Qt::SHIFT | Qt::Key_F5),
       [c] { c->run(turn_chart(c->k(), -c->e().settings().turn_maps)); }});
  static constexpr struct {
    tbitext caption;
    int degrees;
    Qt::Key key;
  } kDirections[] = {{{"&Nord", "&North"}, view_north, Qt::Key_8},
                     {{"&Ost", "&East"}, view_east, Qt::Key_4},
                     {{"&Süd", "&South"}, view_south, Qt::Key_2},
                     {{"&West", "&West"}, view_west, Qt::Key_6}};
  // A direction is checked only while drehwinkel equals its angle exactly. The last field of the
  // command starts a separated group before North.
  for (const auto& dir : kDirections) {
    const int v = dir.degrees;
    tcommand command{dir.caption, QKeySequence(Qt::CTRL | dir.key), [c, v] { c->run(set_view_direction(c->k(), v)); },
                     {}, [c, v] { return c->k().drehwinkel == v; }, v == view_north};
    command.submenu = kRotateSubmenu;
    QAction* a = t.add(tmenu::ansicht, std::move(command));
    // Ctrl with the main digit and Ctrl with the keypad digit both set the direction.
    a->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::CTRL | dir.key),
                                        QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | dir.key)});
  }
  // Checked while spiegelung is -1. toggle_mirror returns the change to run.
  add({{"S&eitenverkehrt", "&Mirror E/W"}, {}, [c] { c->run(toggle_mirror(c->k())); }, {},
       [c] { return c->k().spiegelung == -1; }, true});
}

void add_display_commands(tcommand_table& t, const tshared& c) {
  t.add(tmenu::ansicht, {{"&Grenzgrößen...", "&Magnitude Limit..."}, QKeySequence(Qt::CTRL | Qt::Key_G),
                         [c] {
                           tconfig_members& k = c->k();
                           // The four limits are kept as they were so they can be compared after
                           // the dialog.
                           const tmagnitude_limits before{k.grenzgroessesterne, k.grenzgroessenebel, k.grenzgroessesao,
                                                       k.grenzgroessekleinkoerper};
                           TGrenzgrForm dialog(before, c->e().settings().level, &c->w());
                           if (dialog.exec() != QDialog::Accepted) return;
                           const tmagnitude_limits l = dialog.limits();
                           // The star limit is capped at ten times the settings' level. For
                           // example, with level 6 a dialog value of 75 is stored as 60.
                           k.grenzgroessesterne = std::min(l.sterne, c->e().settings().level * 10);
                           k.grenzgroessenebel = l.nebel;
                           k.grenzgroessesao = l.sao;
                           k.grenzgroessekleinkoerper = l.kleinkoerper;
                           // More stars need loading only when a star or nebula limit rises above
                           // the one the current selection was made with.
                           const bool more = k.grenzgroessesterne > c->e().star_selection().last_star_limit ||
                                             k.grenzgroessenebel > c->e().star_selection().last_nebula_limit;
                           // The zone stars of a zoom chart are read again for a new limit.
                           c->run({l.sao != before.sao && c->zoom_chart(), true, more});
                         },
                         {}, {}, true});
  t.add(tmenu::ansicht, {{"&Mehr Sterne", "&More Stars"}, QKeySequence(Qt::CTRL | Qt::Key_M),
                         [c] {
                           // more_stars yields nothing when no further step is possible. Then
                           // nothing runs.
                           if (const auto r = more_stars(c->k(), c->e().settings().level,
                                                         c->e().star_selection().last_star_limit)) {
                             c->run(*r);
                           }
                         },
                         [c] { return !c->zone_stars_in_use() && c->k().grenzgroessesterne < c->e().settings().level * 10; }});
  t.add(tmenu::ansicht, {{"&Weniger Sterne", "&Less Stars"}, QKeySequence(Qt::CTRL | Qt::Key_W),
                         [c] {
                           // fewer_stars likewise yields nothing at the lower end, which leaves
                           // the chart unchanged.
                           if (const auto r = fewer_stars(c->k())) c->run(*r);
                         },
                         [c] { return !c->zone_stars_in_use() && c->k().grenzgroessesterne > 0; }});
  t.add(tmenu::ansicht, {{"Nach S&onnenhöhe", "By Sun-Altitude"}, {},
                         [c] {
                           // Flips the sun-altitude limit and redraws; the menu item is checked
                           // while it is set.
                           c->k().sonnenhoehegrenze = !c->k().sonnenhoehegrenze;
                           c->redraw();
                         },
                         {}, [c] { return c->k().sonnenhoehegrenze; }});
  // Registers a checkable command for one bool member of the config through a pointer to member:
  // triggering flips it and redraws, and the check mark mirrors it.
  const auto toggle = [&t, c](tbitext caption, QKeySequence key, bool tconfig_members::*member, tbitext submenu) {
    t.add(tmenu::ansicht, {caption, key,
                           [c, member] {
                             c->k().*member = !(c->k().*member);
                             c->redraw();
                           },
                           {}, [c, member] { return c->k().*member; }, false, submenu});
  };
  toggle({"&Darstellen", "&Constellations"}, QKeySequence(Qt::CTRL | Qt::Key_B), &tconfig_members::sternbilder,
         kConstellationSubmenu);
  toggle({"&Beschriften", "Constellation &Names"}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
         &tconfig_members::beschriftungsternbilder, kConstellationSubmenu);
  toggle({"&Sternbildgrenzen", "Constellation &Boundaries"}, QKeySequence(Qt::SHIFT | Qt::Key_B),
         &tconfig_members::sternbildgrenzen, kConstellationSubmenu);
  // Bitmaps are unavailable in night dimming. While dimming is on, "Kreise" shows checked whatever
  // sternbitmaps holds.
  const auto day_only = [c] { return !c->e().night_dimming(); };
  t.add(tmenu::ansicht, {{"Bitmaps", "Bitmaps"}, QKeySequence(Qt::SHIFT | Qt::Key_F10),
                         [c] {
                           c->k().sternbitmaps = true;
                           c->redraw();
                         },
                         day_only, [c] { return c->k().sternbitmaps && !c->e().night_dimming(); }, false, kStarSubmenu});
  t.add(tmenu::ansicht, {{"Kreise", "Circles"}, QKeySequence(Qt::CTRL | Qt::Key_F10),
                         [c] {
                           c->k().sternbitmaps = false;
                           c->redraw();
                         },
                         {}, [c] { return !c->k().sternbitmaps || c->e().night_dimming(); }, false, kStarSubmenu});
  toggle({"Größe automatisch", "Size automatically"}, QKeySequence(Qt::Key_F10), &tconfig_members::groesseautomatisch,
         kStarSubmenu);
  // Clears the marker and the written labels, then redraws. Without the sky chart component only
  // the redraw happens.
  t.add(tmenu::ansicht, {{"Markierung/&Telrad® aus", "Markings/&Telrad® off"}, QKeySequence(Qt::Key_Delete),
                         [c] {
                           if (tsky_chart_component* s = sky_chart(c->e())) {
                             s->marker().reset();
                             s->written_labels().clear();
                           }
                           c->redraw();
                         },
                         {}, {}, true});
  // Goes through night_dimming(), which also saves dark_sky and swaps the palette.
  t.add(tmenu::ansicht, {{"Nachtabdunkelun&g", "Red/Black-Mode"}, QKeySequence(Qt::SHIFT | Qt::Key_F2),
                         [c] { c->night_dimming(!c->e().night_dimming()); }, {},
                         [c] { return c->e().night_dimming(); }});
}

void add_settings_commands(tcommand_table& t, const tshared& c) {
  t.add(tmenu::einstellungen, {{"&Farben wählen...", "&Colors..."}, QKeySequence(Qt::ALT | Qt::Key_F8),
                               [c] {
                                 tconfig_members& k = c->k();
                                 TFarbmodForm dialog(c->e().settings().color_mode, k.farben, k.milchstrassebreite, &c->w());
                                 if (dialog.exec() != QDialog::Accepted) return;
                                 // Settings are written and the chart redrawn only when mode,
                                 // colours or line widths differ from before.
                                 const bool changed = dialog.colour_mode() != c->e().settings().color_mode ||
                                                      dialog.farben() != k.farben ||
                                                      dialog.line_widths() != k.milchstrassebreite;
                                 if (!changed) return;
                                 c->e().settings().color_mode = dialog.colour_mode();
                                 k.farben = dialog.farben();
                                 k.milchstrassebreite = dialog.line_widths();
                                 c->redraw();
                               },
                               [c] { return !c->e().night_dimming(); }});
  t.add(tmenu::objekte, {{"&Objektgruppen wählen...", "Select Objects..."}, {},
                         [c] {
                           tconfig_members& k = c->k();
                           // The four group flags go into the dialog in this order and come back
                           // in the same order through groups().
                           TObjektgrForm dialog({k.gruppehaufen, k.gruppenebel, k.gruppegalaxien, k.gruppeunsicher}, &c->w());
                           if (dialog.exec() != QDialog::Accepted) return;
                           const tobject_groups g = dialog.groups();
                           k.gruppehaufen = g.haufen;
                           k.gruppenebel = g.nebel;
                           k.gruppegalaxien = g.galaxien;
                           k.gruppeunsicher = g.unsicher;
                           c->redraw();
                         }});
}

/// The tool buttons of the star display and, next to them, the up-down
/// control of the star symbols' size (hidden while the size is automatic):
/// 1 very small … 4 large, `sterngroessevariation` −1 … −4.
void add_star_tools(TKyr5Main& w, tcommand_table& t, const tshared& c) {
  QToolBar* bar = w.tool_bar();
  bar->addSeparator();
  // The tool buttons repeat the star display menu commands with the same enabled and checked
  // rules.
  t.add_tool(bar, {{"Sterne als Bitmaps", "Stars as Bitmaps"}, {}, [c] {
                     c->k().sternbitmaps = true;
                     c->redraw();
                   }, [c] { return !c->e().night_dimming(); }, [c] { return c->k().sternbitmaps && !c->e().night_dimming(); }},
             symbol_icon("*"));
  t.add_tool(bar, {{"Sterne als Ellipsen", "Sters as Circles"}, {}, [c] {
                     c->k().sternbitmaps = false;
                     c->redraw();
                   }, {}, [c] { return !c->k().sternbitmaps || c->e().night_dimming(); }},
             symbol_icon("o"));
  t.add_tool(bar, {{"Größe automatisch", "Size automatically"}, {}, [c] {
                     c->k().groesseautomatisch = !c->k().groesseautomatisch;
                     c->redraw();
                   }, {}, [c] { return c->k().groesseautomatisch; }},
             symbol_icon("A"));
  // The box shows 1 to 4 and stores the negated value, so choosing 3 sets sterngroessevariation to
  // -3.
  auto* size = new QSpinBox(bar);
  size->setObjectName(QStringLiteral("star_size"));
  size->setRange(1, 4);
  size->setToolTip(qtext(sdro::tr("Größe der Sternsybole", "Size of the Star Symbols")));
  QAction* holder = bar->addWidget(size);
  // `sync` copies the config into the box, clamping to 1…4 (a stored -6 shows as 4, 0 as 1), and
  // hides the box while the size is automatic. The signal blocker stops this from writing back as
  // a user change.
  const auto sync = [c, size, holder] {
    const QSignalBlocker quiet(size);
    size->setValue(std::clamp(-c->k().sterngroessevariation, 1, 4));
    holder->setVisible(!c->k().groesseautomatisch);
  };
  QObject::connect(size, &QSpinBox::valueChanged, size, [c](int v) {
    // An unchanged value returns at once, so re-selecting the same size does not redraw.
    if (c->k().sterngroessevariation == -v) return;
    c->k().sterngroessevariation = -v;
    c->redraw();
  });
  tengine& e = w.engine();
  // on_bitmap is chained: the earlier handler runs first, then sync. This way the box follows
  // changes made elsewhere after each drawing.
  e.on_bitmap = [previous = e.on_bitmap, sync] {
    if (previous) previous();
    sync();
  };
  // Brings the box in line with the loaded config before the first drawing.
  sync();
}

/// Keys of the chart area that have no menu item.
void add_chart_keys(TKyr5Main& w, const tshared& c) {
  // Each key becomes a window shortcut that has no menu item.
  const auto key = [&w](QKeySequence k, std::function<void()> run) {
    auto* s = new QShortcut(k, &w);
    QObject::connect(s, &QShortcut::activated, &w, std::move(run));
  };
  key(QKeySequence(Qt::Key_Home), [c] { c->scroll_to(0, 0); });
  // End moves both bars to their maximum, the bottom right of the chart.
  key(QKeySequence(Qt::Key_End), [c, &w] {
    c->scroll_to(w.chart_scroll().horizontalScrollBar()->maximum(), w.chart_scroll().verticalScrollBar()->maximum());
  });
  // Ctrl with keypad plus or minus calls more_stars and fewer_stars directly, without the menu's
  // enabled checks on zone stars.
  key(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), [c] {
    if (const auto r = more_stars(c->k(), c->e().settings().level, c->e().star_selection().last_star_limit)) c->run(*r);
  });
  key(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), [c] {
    if (const auto r = fewer_stars(c->k())) c->run(*r);
  });
}

}  // namespace

// The chart's popup menu: every command acts at the point the right mouse
// button was pressed on.
void add_popup_commands(TKyr5Main& w, tcommand_table& t, const tshared& c) {
  // Reads the point when the command runs, not when the menu is built.
  const auto at = [&w] { return w.chart_view().popup_point(); };
  const auto write = [at, c](twritten_kind kind) {
    const QPoint p = at();
    // Redraws only when write_at reports that it wrote something at that point.
    if (write_at(c->e(), p.x(), p.y(), kind)) c->redraw();
  };
  t.add_popup({{"Helligkeit eintragen", "Print Magnitude"}, {}, [write] { write(twritten_kind::magnitude); }});
  t.add_popup({{"&Beschriften", "Print Label"}, {}, [write] { write(twritten_kind::name); }});
  t.add_popup({{"&Umgebungskarte...", "&Zoom to..."}, {},
               [at, c] {
                 const QPoint p = at();
                 // When no sky point lies under the click, the command beeps and opens no dialog.
                 const std::optional<tsky_point> sky = sky_point_at(c->e(), p.x(), p.y());
                 if (!sky) {
                   c->e().messages().beep(tbeep::warning);
                   return;
                 }
                 c->zoom_dialog(sky->ra, sky->dec);
               },
               {}, {}, true});
  // Unlike "Umgebungskarte", this opens the dialog on the current zoom centre, not on the clicked
  // point.
  t.add_popup({{"Zoomen", "Zoom"}, {}, [c] { c->zoom_dialog(c->k().zoomkarte[0], c->k().zoomkarte[1]); }});
  t.add_popup({{"&Telrad®-Kreise", "&Telrad®-Circles"}, {},
               [at, c] {
                 const QPoint p = at();
                 // Redraws only when a marker was set at that point.
                 if (set_telrad_marker_at(c->e(), p.x(), p.y())) c->redraw();
               },
               {}, {}, true});
  // "&Objekt hinzufügen" / "Add &Object" (a user label at the point) belongs
  // here, added by the user labels' commands with the sky of sky_point_at().
}

void add_chart_commands(TKyr5Main& w) {
  // Every command lambda holds this shared pointer, so the state lives as long as the actions that
  // hold them.
  auto c = std::make_shared<tchart_commands>(w);
  tcommand_table& t = w.commands();
  add_chart_kind_commands(t, c);
  add_diameter_commands(t, c);
  add_overview_commands(t, c);
  add_section_commands(t, c);
  add_rotation_commands(t, c);
  add_display_commands(t, c);
  add_settings_commands(t, c);
  add_chart_keys(w, c);
  add_star_tools(w, t, c);
  add_popup_commands(w, t, c);
  tengine& e = w.engine();
  // Chained after any earlier handler, including the one the star tools installed just above. Both
  // therefore run after each drawing, the size box first.
  e.on_bitmap = [previous = e.on_bitmap, c] {
    if (previous) previous();
    c->after_drawing();
  };
  // Replaces any earlier mouse-move handler of the chart view.
  w.chart_view().on_mouse_move = [c](int x, int y) { c->mouse_at(x, y); };
  // Owned by the scroll area, its Qt parent, so no reference to it is kept.
  new tresize_watcher(w.chart_scroll(), [c] { c->window_resized(); });
  // The automatic colour mode follows the display's colour depth.
  if (tsky_chart_component* chart = sky_chart(e)) {
    // Set only when both the component and a primary screen exist.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) chart->set_colour_depth(screen->depth());
  }
  // Night dimming kept from the last run ("DarkSky") starts with the first cycle.
  QTimer::singleShot(0, &w, [c] {
    // Deferred by a zero-delay timer so it runs after start-up. If the engine is not initialised
    // by then, or dimming is already on, nothing happens.
    if (c->e().flags().initialisiert && c->e().settings().dark_sky && !c->e().night_dimming()) {
      c->night_dimming(true);
    }
  });
}

}  // namespace sdro
