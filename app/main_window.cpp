// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "app/chart_view.h"
#include "app/progress_window.h"
#include "catalog/stars.h"
#include "engine/components/sky_chart_component.h"
#include "engine/components/stars_component.h"
#include "app/qt_text.h"
#include "chart/viewport.h"
#include "cli/start_options.h"
#include "app/tip_dialog.h"

namespace sdro {
namespace {

// Runs the application's main window, which owns the engine and the command table, shows the
// engine's bitmap in a scrolled chart view and keeps a status bar of labelled panels. The engine
// reports back through callbacks set in the constructor (menus, status, a finished bitmap, busy),
// and the window answers by refreshing menus, panels, cursor and timers. `start` must run once
// after construction: it shows a splash while the engine initialises, then places the window,
// loads the command line's first configuration file and shows the chart, whose first paint later
// leads to `first_paint`. Three timers drive the clock panel, the real-time cycle and the
// per-second caption refresh. A close first asks the registered checks, then stores the window's
// place and ends the engine.
QPixmap splash_picture() {
  QPixmap pixmap(420, 180);
  pixmap.fill(QColor(8, 8, 40));
  QPainter p(&pixmap);
  p.setPen(QColor(230, 230, 160));
  QFont font = p.font();
  font.setPixelSize(40);
  font.setBold(true);
  p.setFont(font);
  // The rectangle's top is raised by 30 px, so the title's centre sits 15 px above the picture's
  // middle (90 → 75 on a 180 px height).
  p.drawText(pixmap.rect().adjusted(0, -30, 0, 0), Qt::AlignCenter, QStringLiteral("Sidaro 3.0"));
  font.setPixelSize(14);
  font.setBold(false);
  p.setFont(font);
  // Here the top is lowered by 70 px, putting the subtitle's centre at 125, 35 px below the
  // middle.
  p.drawText(pixmap.rect().adjusted(0, 70, 0, 0), Qt::AlignCenter,
             qtext(sdro::tr("Planetarium für den Schreibtisch", "A desktop planetarium")));
  return pixmap;
}

// Panels appear left to right in the order they are added; with `stretch` the panel takes the
// status bar's spare width, the others keep their size hint.
QLabel* panel(QStatusBar* bar, bool stretch = false) {
  auto* label = new QLabel;
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->addWidget(label, stretch ? 1 : 0);
  return label;
}

// An empty text hides the panel, so a panel with nothing to say takes no room in the status bar.
void set_panel(QLabel* label, const std::string& text) {
  label->setText(qtext(text));
  label->setVisible(!text.empty());
}

}  // namespace

// `messages_` is declared before `engine_`, so it is built first and the engine receives a live
// message service.
TKyr5Main::TKyr5Main(tcommand_line command_line)
    : command_line_(std::move(command_line)),
      messages_(this),
      engine_(std::make_unique<tengine>(messages_)),
      commands_(std::make_unique<tcommand_table>(menuBar())) {
  setWindowTitle(qtext(kProgramCaption));
  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Dark);
  chart_ = new tchart_view(engine_->bitmap(), scroll_);
  scroll_->setWidget(chart_);
  setCentralWidget(scroll_);
  // Stays hidden until `start` has placed the window, so no chart shows during initialisation.
  scroll_->hide();
  chart_->on_context_menu = [this](const QPoint& global) {
    // An empty popup is never opened.
    if (!commands_->popup()->actions().isEmpty()) commands_->popup()->popup(global);
  };
  // The zero-delay shot runs `first_paint` from the event loop after the current paint returns,
  // not inside the paint event.
  chart_->on_first_paint = [this] { QTimer::singleShot(0, this, [this] { first_paint(); }); };
  build_status_bar();
  progress_window_ = new TFortschrDlg(false, this);

  // A menu refresh may follow a mode change (command, opened configuration, undo), so the
  // real-time timers are re-synchronised with it.
  engine_->on_menus = [this] {
    commands_->refresh();
    sync_realtime_timer();
  };
  engine_->on_status = [this] { refresh_status(); };
  // A finished drawing ends both progress displays, and the chart view takes on the size
  // `kartengroesse`.
  engine_->on_bitmap = [this] {
    panels_.gauge->hide();  // the drawing is done
    progress_window_->finish();
    chart_->chart_changed(engine_->config().kartengroesse);
  };
  engine_->on_busy = [this](bool on) { set_busy(on); };
  add_shell_commands(*this);
  // An application-wide filter, so the tool tips of every widget pass through `eventFilter`.
  qApp->installEventFilter(this);
}

bool TKyr5Main::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the tool tip; before initialisation the settings are not read, so tips
  // always show then.
  if (event->type() == QEvent::ToolTip && engine_->flags().initialisiert && !engine_->settings().hints) return true;
  return QMainWindow::eventFilter(watched, event);
}

// Offers hiding only for the bars visible now; with both hidden the menu is empty.
QMenu* TKyr5Main::createPopupMenu() {
  auto* menu = new QMenu(this);
  tsettings& s = engine_->settings();
  if (tool_bar_ && tool_bar_->isVisible()) {
    // The setting changes with the bar, so the next start keeps the bar hidden.
    menu->addAction(qtext(sdro::tr("Symbolleiste ausblenden", "Hide Toolbar")), this, [this, &s] {
      s.symbolleiste = false;
      tool_bar_->hide();
    });
  }
  if (statusBar()->isVisible()) {
    menu->addAction(qtext(sdro::tr("Statusleiste ausblenden", "Hide Status Bar")), this, [this, &s] {
      s.statusleiste = false;
      statusBar()->hide();
    });
  }
  return menu;
}

TKyr5Main::~TKyr5Main() = default;

void TKyr5Main::build_status_bar() {
  QStatusBar* bar = statusBar();
  // The status bar offers the same popup menu as the tool bar.
  bar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& at) {
    QMenu* menu = createPopupMenu();
    // `createPopupMenu` makes a new menu on each request; deleting it on close keeps these menus
    // from piling up under the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(bar->mapToGlobal(at));
  });
  panels_.datum = panel(bar, true);
  panels_.koordinaten = panel(bar);
  panels_.fortschritt = panel(bar);
  panels_.aequatorzentrum = panel(bar);
  panels_.katalog = panel(bar);
  panels_.planetentheorie = panel(bar);
  panels_.mondtheorie = panel(bar);
  panels_.grenzgroesse = panel(bar);
  panels_.uhr = panel(bar);
  panels_.weitere = panel(bar);
  for (QLabel*& label : panels_.verfolgung) label = panel(bar);
  panels_.gauge = new QProgressBar;
  panels_.gauge->setRange(0, 100);
  panels_.gauge->setMaximumWidth(120);
  panels_.gauge->hide();
  bar->addWidget(panels_.gauge);
  clock_timer_ = new QTimer(this);
  // At 100 ms the shown second lags the real one by at most about a tenth of a second.
  clock_timer_->setInterval(100);
  connect(clock_timer_, &QTimer::timeout, this, [this] {
    panels_.uhr->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  });
  seconds_timer_ = new QTimer(this);
  seconds_timer_->setInterval(1000);
  // Runs only in real-time mode, where `sync_realtime_timer` starts and stops it.
  connect(seconds_timer_, &QTimer::timeout, this, [this] { refresh_window_texts(); });
  // Its interval is set by `sync_realtime_timer`.
  realtime_timer_ = new QTimer(this);
  connect(realtime_timer_, &QTimer::timeout, this, [this] {
    if (!engine_->config().echtzeit) return;  // paused (the Earth-map loader at work)
    if (busy_) return;  // a drawing lets events run (the progress window): never enter it again
    // The instant comes from the clock and positions are flagged stale before the cycle redraws.
    engine_->set_from_clock();
    engine_->flags().positionenneu = true;
    run_cycle();
  });
}

// Real-time mode: every `aktualisierungsintervall` seconds the instant comes
// from the computer's clock and the cycle runs; the status line shows the
// system time every second in place of the clock panel. Whatever switched
// the mode (its command, an opened configuration, undo), the panels follow.
void TKyr5Main::sync_realtime_timer() {
  // Real-time counts only once initialised, so a configuration read during initialisation starts
  // no timers.
  const bool on = engine_->config().echtzeit && engine_->flags().initialisiert;
  // Panels switch only on a change, so repeated menu refreshes do not restart the seconds timer.
  if (on != realtime_panels_) {
    realtime_panels_ = on;
    show_clock_panel(!on);
    if (on) {
      seconds_timer_->start();
    } else {
      seconds_timer_->stop();
    }
  }
  // The setting is in seconds: 5 gives 5000 ms.
  const int interval = engine_->config().aktualisierungsintervall * 1000;
  if (!on) {
    realtime_timer_->stop();
  } else if (!realtime_timer_->isActive() || realtime_timer_->interval() != interval) {
    realtime_timer_->start(interval);
  }
}

bool TKyr5Main::start() {
  QSplashScreen splash(splash_picture(), Qt::WindowStaysOnTopHint);
  splash.show();
  // Lets the splash paint before `initialisieren` blocks the event loop.
  QApplication::processEvents();
  // The yearly refresh of the catalogue files takes a moment: the splash says so.
  if (tstars_component* c = stars_component(*engine_)) {
    // The callback holds the local splash by reference.
    c->on_refresh_notice = [&splash] {
      splash.showMessage(qtext(refresh_notice_text()), Qt::AlignBottom | Qt::AlignHCenter, QColor(230, 230, 160));
      QApplication::processEvents();
    };
  }
  if (tstars_component* c = stars_component(*engine_)) c->on_progress = [this](int p) { show_progress(p); };
  if (tsky_chart_component* c = sky_chart(*engine_)) c->on_zone_progress = [this](int p) { show_zone_read(p); };
  const bool ok = engine_->initialisieren(start_options(command_line_, true));
  // Cleared because the splash is destroyed when `start` returns.
  if (tstars_component* c = stars_component(*engine_)) c->on_refresh_notice = nullptr;
  splash.close();
  if (!ok) return false;
  commands_->retranslate();  // the language is known from the settings now

  const tsettings& s = engine_->settings();
  statusBar()->setVisible(s.statusleiste);
  tool_bar()->setVisible(s.symbolleiste);
  // In real-time mode the clock panel stays hidden.
  show_clock_panel(!engine_->config().echtzeit);
  place_window();
  scroll_->show();
  for (const std::string& file : command_line_.files) {
    // The suffix compare is case-blind ("sky.kcf" and "SKY.KCF" both match); only the first such
    // file is loaded.
    if (QFileInfo(qtext(file)).suffix().toUpper() == QStringLiteral("KCF")) {
      engine_->load_configuration(file);
      break;
    }
  }
  engine_->first_show();
  refresh_caption();
  refresh_status();
  chart_->chart_changed(engine_->config().kartengroesse);
  return true;
}

void TKyr5Main::first_paint() {
  // Acts only in the start phase; other first-paint calls return at once.
  if (!engine_->flags().startphase) return;
  engine_->first_paint();
  centre_chart_view();  // the first chart opens on its middle, not on its northern half
  refresh_status();
  if (engine_->settings().showtipsatstart) show_tip_of_the_day();
}

void TKyr5Main::place_window() {
  const tsettings& s = engine_->settings();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // A saved size wider or taller than the screen is clipped and placed at the top left: 2000×900
  // on 1920×1040 gives 0,0,1920,900.
  if (s.w > screen.width() || s.h > screen.height()) {
    setGeometry(0, 0, std::min(s.w, screen.width()), std::min(s.h, screen.height()));
  } else {
    setGeometry(s.x, s.y, s.w, s.h);
  }
  if (s.maximized) {
    // Without a window manager a maximize request does nothing; a saved
    // place smaller than half the screen (the first start's) then gives way
    // to most of the screen, so the chart is never a stamp.
    if (s.w < screen.width() / 2 || s.h < screen.height() / 2) {
      // On a 1920×1080 screen a saved 800×600 (800 < 960) becomes 1536×864 at 192,108, a tenth
      // inset on every side.
      setGeometry(screen.adjusted(screen.width() / 10, screen.height() / 10, -screen.width() / 10,
                                  -screen.height() / 10));
    }
    showMaximized();
  } else {
    show();
  }
}

void TKyr5Main::keep_window_place() {
  tsettings& s = engine_->settings();
  // While maximized only the flag is stored, so the last normal place is kept for restoring.
  s.maximized = isMaximized();
  if (!s.maximized) {
    const QRect g = normalGeometry();
    s.x = g.x();
    s.y = g.y();
    s.w = g.width();
    s.h = g.height();
  }
}

void TKyr5Main::closeEvent(QCloseEvent* event) {
  // Checks run in order; an empty function is skipped and the first that returns false keeps the
  // window open.
  for (const auto& may_close : close_checks) {
    if (may_close && !may_close()) {
      event->ignore();
      return;
    }
  }
  // Before initialisation there is neither a place to keep nor an engine to end.
  if (engine_->flags().initialisiert) {
    keep_window_place();
    engine_->set_night_dimming(false);
    engine_->beenden();
  }
  event->accept();
}

void TKyr5Main::run_cycle() {
  engine_->zyklus();
  refresh_caption();
}

void TKyr5Main::show_progress(int percent) {
  // With the status bar hidden the gauge stays hidden too.
  if (!statusBar()->isVisible()) return;
  panels_.gauge->setValue(percent);
  panels_.gauge->show();
  // An immediate repaint, since the computation holds the event loop.
  panels_.gauge->repaint();
}

void TKyr5Main::show_zone_read(int) {
  // The percentage is not used; while the window is open the gauge returns to 0 and `set_percent`
  // lets pending events run.
  if (progress_window_->isVisible()) {
    progress_window_->set_percent(0);
    return;
  }
  // The gauge's colours follow the night dimming at each start.
  progress_window_->set_night(engine_->night_dimming());
  progress_window_->start();
}

void TKyr5Main::centre_chart_view() {
  const int c = chart_centre(engine_->config().kartengroesse);
  QWidget* port = scroll_->viewport();
  // Margins of half the viewport put the chart centre (c, c) in the middle of the visible area.
  scroll_->ensureVisible(c, c, port->width() / 2, port->height() / 2);
}

void TKyr5Main::show_coordinates(const std::string& text) {
  if (engine_->settings().panel_koordinaten) set_panel(panels_.koordinaten, text);
}

void TKyr5Main::refresh_caption() {
  // Without a `caption_source`, or when it returns nullopt, the engine's caption is used.
  const std::optional<std::string> own = caption_source ? caption_source() : std::nullopt;
  setWindowTitle(qtext(own ? *own : engine_->caption()));
}

void TKyr5Main::refresh_window_texts() {
  refresh_caption();
  refresh_status();
}

QToolBar* TKyr5Main::tool_bar() {
  if (!tool_bar_) {
    tool_bar_ = addToolBar(QStringLiteral("Symbolleiste"));
    // `QMainWindow::saveState` needs an object name to identify the tool bar.
    tool_bar_->setObjectName(QStringLiteral("tool_bar"));
    tool_bar_->setMovable(false);
  }
  return tool_bar_;
}

void TKyr5Main::show_clock_panel(bool on) {
  // The clock timer runs only while its panel is shown.
  const bool shown = on && engine_->settings().panel_uhr;
  panels_.uhr->setVisible(shown);
  if (shown) {
    clock_timer_->start();
  } else {
    clock_timer_->stop();
  }
}

void TKyr5Main::refresh_status() {
  if (!engine_->flags().initialisiert) return;
  const tstatuszeile s = engine_->statuszeile();
  const tsettings& set = engine_->settings();
  set_panel(panels_.datum, s.datum);
  set_panel(panels_.koordinaten, set.panel_koordinaten ? s.koordinaten : "");
  // The clock of the real-time mode follows its setting; the animation's step always shows.
  set_panel(panels_.fortschritt, set.panel_uhrzeit || !engine_->config().echtzeit ? s.fortschritt : "");
  set_panel(panels_.aequatorzentrum, set.panel_aequatorzentrum ? s.aequatorzentrum : "");
  set_panel(panels_.katalog, set.panel_katalog ? s.katalog : "");
  set_panel(panels_.planetentheorie, set.panel_rechenverfahren ? s.planetentheorie : "");
  set_panel(panels_.mondtheorie, set.panel_rechenverfahren ? s.mondtheorie : "");
  set_panel(panels_.grenzgroesse, s.grenzgroesse);
  std::string more;
  // A double space goes between non-empty texts only: "A", "", "B" give "A  B".
  for (const tstatus_panel& p : s.weitere) more += (more.empty() || p.text.empty() ? "" : "  ") + p.text;
  set_panel(panels_.weitere, more);
  const tverfolgung& v = s.verfolgung;
  // The order matches `panels_.verfolgung`: name, RA, Dec, altitude, azimuth, text.
  const std::array<const std::string*, 6> tracking{&v.name, &v.rektaszension, &v.deklination,
                                                   &v.hoehe, &v.azimut, &v.text};
  for (std::size_t i = 0; i < tracking.size(); ++i)
    set_panel(panels_.verfolgung[i], set.tracking ? *tracking[i] : std::string());
  // A forbidden cursor over the chart while calculation is switched off.
  chart_->setCursor(engine_->flags().berechnungein ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void TKyr5Main::set_busy(bool on) {
  // Qt stacks override cursors, so the guard keeps each set matched by exactly one restore.
  if (on == busy_) return;
  busy_ = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QString TKyr5Main::dialog_folder() const {
  const std::string& name = engine_->config_record().dateiname();
  // The folder of the open configuration file, or else the data directory.
  if (!name.empty()) return QFileInfo(qtext(name)).absolutePath();
  return qtext(engine_->data_directory().string());
}

void TKyr5Main::open_configuration() {
  const QString file = QFileDialog::getOpenFileName(
      this, qtext(sdro::tr("Konfigurationsdatei öffnen", "Open Configuration File")), dialog_folder(),
      qtext(sdro::tr("Konfigurationsdateien (*.kcf)", "Configuration Files (*.kcf)")));
  if (file.isEmpty()) return;
  engine_->load_configuration(file.toStdString());
  refresh_caption();
}

void TKyr5Main::save_configuration() {
  const std::string& name = engine_->config_record().dateiname();
  // A configuration without a file name goes through "save as".
  if (name.empty()) {
    save_configuration_as();
    return;
  }
  engine_->save_configuration(name);
  refresh_caption();
}

void TKyr5Main::save_configuration_as() {
  const std::string& name = engine_->config_record().dateiname();
  const QString proposal =
      name.empty() ? dialog_folder() + QStringLiteral("/sdro.kcf") : qtext(name);
  const QString file = QFileDialog::getSaveFileName(
      this, qtext(sdro::tr("Konfigurationsdatei speichern unter...", "Save Configuration File as...")),
      proposal, qtext(sdro::tr("Konfigurationsdateien (*.kcf)", "Configuration Files (*.kcf)")));
  if (file.isEmpty()) return;
  engine_->save_configuration(file.toStdString());
  refresh_caption();
}

void TKyr5Main::toggle_language() {
  // Flips between German and English; menu texts are redone, then their states and the status
  // line.
  engine_->set_language(current_language() == german ? english : german);
  commands_->retranslate();
  commands_->refresh();
  refresh_status();
}

void TKyr5Main::show_tip_of_the_day() {
  // Index 0 holds the German tips and 1 the English; each list is read on first use.
  ttip_list& tips = tips_[current_language() == english ? 1 : 0];
  if (!tips.loaded()) tips.load(engine_->data_file(current_language() == english ? "tden.dat" : "td.dat"));
  TfrmTipdestages dialog(tips, engine_->settings().showtipsatstart, this);
  dialog.exec();
}

}  // namespace sdro
