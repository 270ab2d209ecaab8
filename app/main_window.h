// The main window: owns one engine, turns commands into engine calls and
// shows the chart and the status line.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "app/commands.h"
#include "engine/engine.h"
#include "app/qt_messages.h"
#include "app/tip_list.h"

class QLabel;
class QProgressBar;
class QMenu;
class QScrollArea;
class QTimer;
class QToolBar;

namespace sdro {

class tchart_view;
class TFortschrDlg;

class TKyr5Main : public QMainWindow {
  Q_OBJECT
 public:
  explicit TKyr5Main(tcommand_line command_line);
  ~TKyr5Main() override;

  tengine& engine() { return *engine_; }
  tcommand_table& commands() { return *commands_; }
  tmessage_service& messages() { return messages_; }
  /// The status panels of the planetary and the lunar theory.
  QLabel& planet_theory_panel() { return *panels_.planetentheorie; }
  QLabel& lunar_theory_panel() { return *panels_.mondtheorie; }
  /// The date panel (a click opens the date entry) and the animation's step panel.
  QLabel& date_panel() { return *panels_.datum; }
  QLabel& progress_panel() { return *panels_.fortschritt; }
  QLabel& clock_panel() { return *panels_.uhr; }
  /// The progress gauge of the star selection (hidden when idle).
  QProgressBar& progress_gauge() { return *panels_.gauge; }
  /// Shows the gauge at a value (0..100) and repaints it at once.
  void show_progress(int percent);
  /// The progress window ("Bitte Geduld..."): shown with its gauge at 0
  /// while the zone files of a zoom chart are read, hidden when the drawing
  /// is done.
  TFortschrDlg& progress_window() { return *progress_window_; }
  /// The zone-star read reports a zone (its percentage is not shown): the
  /// progress window appears at the first and lets pending events run.
  void show_zone_read(int percent);
  /// The labels of the tracking panel: name, RA, Dec, altitude, azimuth, text.
  QLabel& tracking_panel(std::size_t i) { return *panels_.verfolgung.at(i); }

  /// The first show: splash, initialisation, command-line configuration.
  /// False when the initialisation failed (the window then closes).
  bool start();

  // --- commands used by the menus -------------------------------------------------
  void open_configuration();
  void save_configuration();
  void save_configuration_as();
  void toggle_language();
  void show_tip_of_the_day();
  /// Runs the cycle and refreshes caption, menus and status line.
  void run_cycle();

  // --- the chart area ----------------------------------------------------------------
  tchart_view& chart_view() { return *chart_; }
  QScrollArea& chart_scroll() { return *scroll_; }
  /// Scrolls the chart so that its centre is in the middle of the window
  /// (the target of a zoom chart, the zenith or pole of the other charts).
  void centre_chart_view();
  /// Shows a text in the coordinates panel of the status line (the sky
  /// under the mouse); the next status refresh writes its own text there.
  void show_coordinates(const std::string& text);

  // --- what subsystems plug into the window --------------------------------------------
  /// The tool bar (made on first use).
  QToolBar* tool_bar();
  /// Gives the caption while it returns a text (the open orbit-track file);
  /// otherwise the configuration's caption is shown.
  std::function<std::optional<std::string>()> caption_source;
  /// Asked in turn before the window closes; one that returns false keeps it open.
  std::vector<std::function<bool()>> close_checks;
  /// Caption and status line anew (the clock of the real-time mode).
  void refresh_window_texts();
  /// The clock panel of the status line, shown when `on` and its setting
  /// allow it (the real-time mode hides it).
  void show_clock_panel(bool on);

 protected:
  void closeEvent(QCloseEvent* event) override;
  /// The popup menu of the tool and status bars: hide either.
  QMenu* createPopupMenu() override;
  /// Tool tips only while "Schnell&hilfe anzeigen" is on.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_status_bar();
  void refresh_status();
  void refresh_caption();
  void place_window();
  void keep_window_place();
  void first_paint();
  void set_busy(bool on);
  void sync_realtime_timer();
  QString dialog_folder() const;

  tcommand_line command_line_;
  tqt_messages messages_;
  std::unique_ptr<tengine> engine_;
  std::unique_ptr<tcommand_table> commands_;
  QScrollArea* scroll_ = nullptr;
  tchart_view* chart_ = nullptr;
  struct tpanels {
    QLabel* datum = nullptr;
    QLabel* koordinaten = nullptr;
    QLabel* fortschritt = nullptr;
    QLabel* aequatorzentrum = nullptr;
    QLabel* katalog = nullptr;
    QLabel* planetentheorie = nullptr;
    QLabel* mondtheorie = nullptr;
    QLabel* grenzgroesse = nullptr;
    QLabel* uhr = nullptr;
    QLabel* weitere = nullptr;  ///< the panels of the components
    QProgressBar* gauge = nullptr;  ///< the star and zone-star recompute, while it runs
    std::array<QLabel*, 6> verfolgung{};  ///< tracking: name, RA, Dec, altitude, azimuth, text
  } panels_;
  TFortschrDlg* progress_window_ = nullptr;
  QTimer* clock_timer_ = nullptr;
  QTimer* realtime_timer_ = nullptr;  ///< runs while `echtzeit` is on
  QTimer* seconds_timer_ = nullptr;   ///< the system time of the real-time mode, every second
  bool realtime_panels_ = false;      ///< the panels are set for the real-time mode
  QToolBar* tool_bar_ = nullptr;
  bool busy_ = false;
  std::array<ttip_list, 2> tips_;  ///< German, English; each read once per run
};

/// The commands of the shell itself (file, configuration and help menus).
void add_shell_commands(TKyr5Main& window);

}  // namespace sdro
