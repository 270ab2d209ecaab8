// The sky chart commands in the main window on the shipped catalogues: chart
// kinds ticked and disabled, the zoom dialog with its checks, view
// directions, the diameter commands, night dimming and both languages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/components/stars_component.h"
#include "app/dialogs/catalog/catalog_commands.h"
#include "app/dialogs/catalog/constellation_chooser.h"
#include "app/dialogs/chart/chart_commands.h"
#include "app/chart_view.h"
#include "app/dialogs/chart/chart_dialogs.h"
#include "app/main_window.h"
#include "app/tests/window_fixture.h"
#include "astro/chart_kind.h"
#include "astro/language.h"
#include "chart/viewport.h"
#include "engine/chart_point.h"
#include "engine/components/sky_chart_component.h"

namespace sdro {
namespace {

/// Runs `f` on the next modal dialog of type T.
template <class T>
void when_modal(const std::function<void(T&)>& f) {
  // exec() of a modal dialog blocks the caller, so a parentless timer polls every 10 ms from
  // inside the dialog's own event loop; it must be armed before the command that opens the dialog
  // is triggered.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, f] {
    // qobject_cast yields null for any other modal widget, such as a message box, so polling goes
    // on until a T comes up.
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // The timer is stopped before f runs, so f's accept or a nested dialog cannot make it fire
      // again, and deleteLater frees it once control is back in the event loop.
      timer->stop();
      timer->deleteLater();
      f(*d);
    }
  });
  timer->start();
}

/// Closes every message box that comes up and keeps the last text.
class tbox_closer {
 public:
  // Lives as long as the test's local object; every message box is accepted, so a refusal inside a
  // modal dialog cannot block the test, and text keeps only the last message.
  tbox_closer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        box->accept();
      }
    });
    timer_.start();
  }
  QString text;

 private:
  QTimer timer_;
};

class ChartWindow : public testing::WindowFiles {
 protected:
  // Each test starts on the shipped catalogues with the settings of window_settings(0).
  void SetUp() override { prepare(testing::twindow_data::shipped_catalogues, testing::window_settings(0)); }
  // Components and chart commands have to be added before start(); the window is returned even
  // when start fails, with a non-fatal expectation.
  std::unique_ptr<TKyr5Main> window() {
    auto w = std::make_unique<TKyr5Main>(cl);
    add_stars_component(w->engine());
    add_sky_chart_component(w->engine());
    add_chart_commands(*w);
    EXPECT_TRUE(w->start());
    return w;
  }
};

TEST_F(ChartWindow, ChartKindsAreTickedAndDisabledWhileShown) {
  auto w = window();
  tengine& e = w->engine();
  QAction* sky = w->commands().action("Sichtbarer &Himmel");
  QAction* north = w->commands().action("&Nördlicher Sternhimmel");
  QAction* overview = w->commands().action("&Übersicht");
  ASSERT_TRUE(sky && north && overview);
  EXPECT_EQ(north->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  // refresh recomputes the checked and enabled states of the actions from the engine, so it has to
  // run after each change before the states are read.
  w->commands().refresh();
  EXPECT_TRUE(sky->isChecked());
  // The chart kind on screen is ticked and disabled; triggering another one enables it again.
  EXPECT_FALSE(sky->isEnabled());
  north->trigger();
  EXPECT_EQ(e.config().kartenart, ka_nordhimmel);
  w->commands().refresh();
  EXPECT_TRUE(north->isChecked());
  EXPECT_FALSE(north->isEnabled());
  EXPECT_TRUE(sky->isEnabled());
  overview->trigger();
  EXPECT_EQ(e.config().kartenart, ka_horizont);
  // "&Übersicht" is the horizon kind with sub-kind 1, not a kind of its own.
  EXPECT_EQ(e.config().kartenunterart, 1);
  // The zoom menu: "10°" is a radius of 5°.
  w->commands().action("10°")->trigger();
  EXPECT_EQ(e.config().kartenart, ka_zoom);
  EXPECT_DOUBLE_EQ(e.config().zoomkarte[2], 5.0);
  w->close();
}

TEST_F(ChartWindow, ZoomDialogTakesRightAscensionZeroAndRefusesBadFields) {
  auto w = window();
  tengine& e = w->engine();
  tbox_closer boxes;
  bool stayed_open = false;
  // The dialog's actions are prepared first because triggering the command blocks in exec().
  when_modal<TRektEingForm>(
      [&](TRektEingForm& d) {
        d.ra_field()->setText("24:00:00");
        d.accept();  // refused: the box comes up, the dialog stays
        stayed_open = d.isVisible();
        d.ra_field()->setText("00:00:00");
        d.dec_field()->setText("-16:42:58");
        // The radius field takes a decimal comma: "2,5" is read as 2.5.
        d.radius_field()->setText("2,5");
        d.accept();
      });
  w->commands().action("&Kartenbereich festlegen...")->trigger();
  EXPECT_TRUE(stayed_open);
  // The text is the German warning, since the tests run in German unless they switch.
  EXPECT_EQ(boxes.text.toStdString(), "Rektaszension: muß >0 und <24 im Format hh:mm:ss sein!");
  EXPECT_EQ(e.config().kartenart, ka_zoom);
  EXPECT_DOUBLE_EQ(e.config().zoomkarte[0], 0.0);
  // -16:42:58 is -(16 + 42/60 + 58/3600) = -16.7161 degrees, hence the tolerance of 0.001.
  EXPECT_NEAR(e.config().zoomkarte[1], -16.716, 0.001);
  EXPECT_DOUBLE_EQ(e.config().zoomkarte[2], 2.5);
  w->close();
}

TEST_F(ChartWindow, ViewDirectionsDiameterAndMirror) {
  auto w = window();
  tengine& e = w->engine();
  QAction* east = w->commands().action("&Ost");
  ASSERT_TRUE(east);
  east->trigger();
  // "&Ost" sets a rotation of 90 degrees and untick "&Nord".
  EXPECT_EQ(e.config().drehwinkel, 90);
  w->commands().refresh();
  EXPECT_TRUE(east->isChecked());
  EXPECT_FALSE(w->commands().action("&Nord")->isChecked());
  w->commands().action("S&eitenverkehrt")->trigger();
  // The mirror command stores -1 in spiegelung.
  EXPECT_EQ(e.config().spiegelung, -1);
  // From 185 the smaller command lands on 180, where the command is then disabled.
  e.set_chart_diameter(185);
  w->commands().action("&Kleiner")->trigger();
  EXPECT_EQ(e.config().kartengroesse, 180);
  w->commands().refresh();
  EXPECT_FALSE(w->commands().action("&Kleiner")->isEnabled());
  // At max_chart_size the larger command is disabled.
  e.set_chart_diameter(e.max_chart_size());
  w->commands().refresh();
  EXPECT_FALSE(w->commands().action("&Größer")->isEnabled());
  w->close();
}

TEST_F(ChartWindow, NightDimmingRedOnBlackAndBack) {
  auto w = window();
  tengine& e = w->engine();
  // The day colours are copied before dimming so both the capture and the restore can be compared
  // with them.
  const tcolour_table day = e.config().farben;
  const QColor window_colour = QApplication::palette().color(QPalette::Window);
  w->commands().action("Nachtabdunkelun&g")->trigger();
  EXPECT_TRUE(e.night_dimming());
  // Dimming turns colour entry 0 into dark red and the application palette's text into pure red.
  EXPECT_EQ(e.config().farben[0], colour_rgb(128, 0, 0));
  EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(255, 0, 0));
  w->commands().refresh();
  // The colour chooser is disabled while the night colours are in use.
  EXPECT_FALSE(w->commands().action("&Farben wählen...")->isEnabled());
  // A configuration captured now holds the day colours.
  EXPECT_EQ(e.captured().farben, day);
  w->commands().action("Nachtabdunkelun&g")->trigger();
  EXPECT_FALSE(e.night_dimming());
  // Switching off restores the day colour table and the application's window colour.
  EXPECT_EQ(e.config().farben, day);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), window_colour);
  w->close();
}

TEST_F(ChartWindow, CaptionsInBothLanguages) {
  auto w = window();
  // Actions are looked up by their German caption, which works whatever language they show.
  QAction* rotate = w->commands().action("&Karte drehen...");
  ASSERT_TRUE(rotate);
  EXPECT_EQ(rotate->text(), "&Karte drehen...");
  w->toggle_language();
  EXPECT_EQ(rotate->text(), "&Rotate...");
  EXPECT_EQ(w->commands().action("&Übersicht")->text(), "&Equator Map");
  // Captions without words, such as the zoom sizes, stay the same in both languages.
  EXPECT_EQ(w->commands().action("0,5°")->text(), "0,5°");
  // The second toggle returns to the starting language.
  w->toggle_language();
  w->close();
}

// Collects the popup menu's captions in order, leaving out separators.
std::vector<std::string> popup_captions(TKyr5Main& w) {
  std::vector<std::string> texts;
  for (const QAction* a : w.commands().popup()->actions()) {
    if (!a->isSeparator()) texts.push_back(a->text().toStdString());
  }
  return texts;
}

/// The right mouse button pressed on chart pixel (x, y).
void right_click(TKyr5Main& w, int x, int y) {
  tchart_view& view = w.chart_view();
  // The context-menu event is sent straight to the chart view with the local and the global
  // position of the pixel.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(x, y), view.mapToGlobal(QPoint(x, y)));
  QApplication::sendEvent(&view, &event);
  // The popup that the event opened is hidden again so the test goes on with no menu on screen.
  w.commands().popup()->hide();
}

// Returns null when no caption matches; the tests dereference the result directly.
QAction* popup_action(TKyr5Main& w, const QString& text) {
  for (QAction* a : w.commands().popup()->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

TEST_F(ChartWindow, ThePopupMenuActsAtThePointClicked) {
  auto w = window();
  tengine& e = w->engine();
  // The five captions of the chart popup in German; the English ones below differ in wording and
  // mnemonics.
  EXPECT_EQ(popup_captions(*w), (std::vector<std::string>{"Helligkeit eintragen", "&Beschriften",
                                                          "&Umgebungskarte...", "Zoomen", "&Telrad®-Kreise"}));
  w->toggle_language();
  EXPECT_EQ(popup_captions(*w), (std::vector<std::string>{"Print Magnitude", "Print Label", "&Zoom to...", "Zoom",
                                                          "&Telrad®-Circles"}));
  w->toggle_language();

  // On the horizon chart, a point south-west of the zenith.
  const int c = chart_centre(e.config().kartengroesse);
  // 120 pixels right of and 90 pixels below the chart centre.
  const int x = c + 120, y = c + 90;
  right_click(*w, x, y);
  // The view keeps the pixel of the last right click; the popup commands act on it.
  ASSERT_EQ(w->chart_view().popup_point(), QPoint(x, y));
  // The sky coordinates under the pixel, the reference for the marker and the zoom chart.
  const std::optional<tsky_point> sky = sky_point_at(e, x, y);
  ASSERT_TRUE(sky);
  popup_action(*w, "&Telrad®-Kreise")->trigger();
  tsky_chart_component* chart = sky_chart(e);
  ASSERT_TRUE(chart->marker());
  EXPECT_DOUBLE_EQ(chart->marker()->ra, sky->ra);
  EXPECT_DOUBLE_EQ(chart->marker()->dec, sky->dec);

  // "&Umgebungskarte..." offers the zoom chart on that point, with the radius kept.
  const double radius = e.config().zoomkarte[2];
  // The dialog is accepted unchanged, so it takes the point and radius it was opened with.
  when_modal<TRektEingForm>([](TRektEingForm& d) { d.accept(); });
  popup_action(*w, "&Umgebungskarte...")->trigger();
  ASSERT_EQ(e.config().kartenart, ka_zoom);
  // One second of time is 15 seconds of arc, i.e. 15/3600 degree of right ascension.
  EXPECT_NEAR(e.config().zoomkarte[0], sky->ra, 15.0 / 3600.0);  // the field shows whole seconds of time
  EXPECT_NEAR(e.config().zoomkarte[1], sky->dec, 1.0 / 3600.0);
  EXPECT_DOUBLE_EQ(e.config().zoomkarte[2], radius);

  // Without zone stars there is nothing to write at the point: a beep only.
  const auto before = chart->written_labels().magnitudes.size();
  popup_action(*w, "Helligkeit eintragen")->trigger();
  EXPECT_EQ(chart->written_labels().magnitudes.size(), before);
  w->close();
}

/// Whether the chart's centre (the target of a zoom chart) stands in the
/// middle of the window, to the pixel, and the chart really had to scroll.
::testing::AssertionResult centred(TKyr5Main& w) {
  // Pending resize and scroll events are processed first, so the scroll bars hold their final
  // values.
  QApplication::processEvents();
  const int c = chart_centre(w.engine().config().kartengroesse);
  const QScrollArea& a = w.chart_scroll();
  // The middle of the viewport in chart pixels is the scroll offset plus half the viewport size.
  const int x = a.horizontalScrollBar()->value() + a.viewport()->width() / 2;
  const int y = a.verticalScrollBar()->value() + a.viewport()->height() / 2;
  // A scroll value of 0 means the view did not move, which after top_left would pass unnoticed if
  // it were not refused.
  if (a.horizontalScrollBar()->value() == 0 || a.verticalScrollBar()->value() == 0)
    return ::testing::AssertionFailure() << "not scrolled: " << x << "," << y;
  // One pixel of slack allows for halving odd sizes.
  if (std::abs(x - c) > 1 || std::abs(y - c) > 1)
    return ::testing::AssertionFailure() << "middle " << x << "," << y << " but the centre is " << c;
  return ::testing::AssertionSuccess();
}

// Every command that opens or moves a zoom chart shows it with its target in
// the middle of the window, as does the first chart after the start.
TEST_F(ChartWindow, CentringCommandsShowTheTargetInTheMiddle) {
  // A window of its own, with the catalogue commands too, which "Stern&bilder" needs.
  TKyr5Main w(cl);
  add_stars_component(w.engine());
  add_sky_chart_component(w.engine());
  add_chart_commands(w);
  add_catalog_commands(w);
  ASSERT_TRUE(w.start());
  w.showNormal();
  // A small window, so the chart is larger than the viewport and has to scroll.
  w.resize(520, 420);
  // Twenty rounds of events let showing and resizing settle before the first check.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  w.centre_chart_view();  // what the first paint does, at this window size
  EXPECT_TRUE(centred(w)) << "the first chart";
  tengine& e = w.engine();
  // top_left scrolls to the corner before each command, so each check shows that the command
  // itself centred the chart.
  const auto top_left = [&w] {
    w.chart_scroll().horizontalScrollBar()->setValue(0);
    w.chart_scroll().verticalScrollBar()->setValue(0);
  };

  top_left();
  when_modal<TRektEingForm>([](TRektEingForm& d) {
    d.ra_field()->setText("05:35:00");
    d.dec_field()->setText("-05:23");
    d.radius_field()->setText("10");
    d.accept();
  });
  w.commands().action("&Kartenbereich festlegen...")->trigger();
  ASSERT_EQ(e.config().kartenart, ka_zoom);
  // 05:35:00 is 5.5833 hours, times 15 gives 83.75 degrees.
  EXPECT_NEAR(e.config().zoomkarte[0], 83.75, 1e-6);
  EXPECT_TRUE(centred(w)) << "Kartenbereich festlegen";

  top_left();
  w.commands().action("2°")->trigger();
  // The "2°" zoom size is a diameter; the stored radius is 1.
  EXPECT_DOUBLE_EQ(e.config().zoomkarte[2], 1.0);
  EXPECT_TRUE(centred(w)) << "Zoomen auf 2°";

  top_left();
  when_modal<TFrmSternbildsuche>([](TFrmSternbildsuche& d) {
    d.search_for("Cassiopeia");
    d.accept();
  });
  w.commands().action("Stern&bilder")->trigger();
  // Cassiopeia lies near declination 60, hence the wide tolerance of 5 degrees.
  EXPECT_NEAR(e.config().zoomkarte[1], 60.0, 5.0);
  EXPECT_TRUE(centred(w)) << "Sternbilder";

  top_left();
  show_zoom_chart(w, 10.0, 41.0, 1.0);  // what the zone-star search does with the star it found
  EXPECT_TRUE(centred(w)) << "SAO/PPM";

  top_left();
  // Switching to the horizon chart and back re-enters the star chart from another kind.
  w.commands().action("S&ternkarte")->trigger();  // back from another chart kind
  w.commands().action("Sichtbarer &Himmel")->trigger();
  w.commands().action("S&ternkarte")->trigger();
  EXPECT_TRUE(centred(w)) << "Sternkarte";
  w.close();
}

// After "&Fenstergröße" the chart follows the window's new size (maximising);
// another diameter command ends that.
TEST_F(ChartWindow, AChartFittedToTheWindowFollowsItsSize) {
  auto w = window();
  w->showNormal();
  w->resize(700, 560);
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  // "&Fenstergröße" fits the diameter to the scroll area and keeps it fitted while the window is
  // resized.
  w->commands().action("&Fenstergröße")->trigger();
  EXPECT_EQ(w->engine().config().kartengroesse, w->chart_scroll().width() - 16);
  w->resize(600, 500);
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_EQ(w->engine().config().kartengroesse, w->chart_scroll().width() - 16);
  // Any other diameter command ends the fitting, so the next resize leaves the diameter alone.
  w->commands().action("&Kleiner")->trigger();
  const int smaller = w->engine().config().kartengroesse;
  w->resize(680, 540);
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_EQ(w->engine().config().kartengroesse, smaller) << "no longer fitted";
  w->close();
}

// Every dialog in both languages with its caption; with SDRO_CHART_PNG set,
// the main window and each dialog are kept as PNG files for looking at them.
TEST_F(ChartWindow, DialogsInBothLanguages) {
  auto w = window();
  // SDRO_CHART_PNG names a directory; when it is unset the pictures are only shown, not saved.
  const char* png = std::getenv("SDRO_CHART_PNG");
  const auto keep = [png](QWidget& widget, const std::string& name) {
    widget.show();
    QApplication::processEvents();
    if (png) widget.grab().save(QString::fromStdString(std::string(png) + "/" + name + ".png"));
  };
  for (const tlanguage language : {german, english}) {
    // The scope sets the language for one pass; retranslate carries it over to the menus and
    // actions.
    LanguageScope scope(language);
    const std::string suffix = language == german ? "_de" : "_en";
    w->commands().retranslate();
    w->resize(1000, 760);
    keep(*w, "window" + suffix);
    for (const tmenu m : {tmenu::ansicht, tmenu::karte}) {
      QMenu* menu = w->commands().menu(m);
      menu->popup(w->mapToGlobal(QPoint(40, 30)));
      keep(*menu, std::string(m == tmenu::ansicht ? "menu_view" : "menu_map") + suffix);
      menu->hide();
    }
    tengine& e = w->engine();
    const tconfig_members& k = e.config();
    TZoomfaktForm zoom(k.kartengroesse, e.max_chart_size(), w.get());
    // 56.75 degrees of right ascension is 3.7833 hours, shown as "03:47:00".
    TRektEingForm centre(e.messages(), 56.75, 24.12, 2.0, w.get());
    TUebersichtForm overview(e.messages(), 12.0, w.get());
    TDrehwinkelForm rotate(135, w.get());
    TFarbmodForm colours(5, k.farben, k.milchstrassebreite, w.get());
    TGrenzgrForm limits({k.grenzgroessesterne, k.grenzgroessenebel, k.grenzgroessesao, k.grenzgroessekleinkoerper},
                        e.settings().level, w.get());
    TObjektgrForm groups({true, true, true, false}, w.get());
    EXPECT_EQ(centre.windowTitle(), language == german ? "Umgebungskarte festlegen" : "Map Centre");
    EXPECT_EQ(groups.windowTitle(), language == german ? "Objektgruppen auswählen" : "Select Objects");
    // 135 degrees is the fourth choice, counted from 0.
    EXPECT_EQ(rotate.choice(), 3);  // Nordost / Northeast
    EXPECT_EQ(rotate.degrees(), 135);
    EXPECT_EQ(centre.ra_field()->text(), "03:47:00");
    keep(zoom, "dialog_zoom" + suffix);
    keep(centre, "dialog_centre" + suffix);
    keep(overview, "dialog_overview" + suffix);
    keep(rotate, "dialog_rotate" + suffix);
    keep(colours, "dialog_colours" + suffix);
    keep(limits, "dialog_limits" + suffix);
    keep(groups, "dialog_groups" + suffix);
  }
  // After the last scope ends the captions are translated back into the language that is current
  // again.
  w->commands().retranslate();
  w->close();
}

}  // namespace
}  // namespace sdro
