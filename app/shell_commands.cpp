// The commands of the shell itself. Other subsystems add theirs the same way,
// with a function of their own called from main.cpp after the window exists.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "app/dialogs/chart/memory_dialog.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/tool_icon.h"
#include "catalog/stars.h"
#include "engine/components/stars_component.h"

namespace sdro {
namespace {

/// "Grafikblockade beseitigen": the off-screen bitmap and the star
/// catalogue anew, with the memory settings as they stand.
void recover_graphic(TKyr5Main& w) {
  // Registers the shell's own commands in the window's command table: file, configuration-record
  // and help entries, and one tool-bar button. Each entry pairs German and English labels with an
  // optional shortcut, an action, and optional enable and check predicates; most commands are
  // disabled while an animation runs. Two helpers rebuild the off-screen bitmap and the star
  // catalogue, the second after the memory dialog changes the level or the graphic size. Each
  // action reads and writes the engine's settings directly, and shows or refreshes the window's
  // parts itself.
  tengine& e = w.engine();
  // The bitmap is rebuilt from the stored graphic size and the engine's current chart limit, then
  // caption and status are redrawn.
  e.grafikNeuAnlegen(e.settings().grafikgroesse, e.max_chart_size());
  w.refresh_window_texts();
}

/// "S&peicherkonfiguration...": a changed level or size recreates the
/// catalogue and the bitmap.
void memory_settings(TKyr5Main& w) {
  tengine& e = w.engine();
  tsettings& s = e.settings();
  const tstars_component* c = stars_component(e);
  // Without a stars component or a loaded catalogue the dialog gets default levels.
  const tstar_levels levels = c && c->stars() ? c->stars()->levels() : tstar_levels{};
  TGrafsteForm dialog(levels, s.level, e.max_chart_size(), e.screen_width() + 150, &w);
  if (dialog.exec() != QDialog::Accepted) return;
  // When the level is unchanged and the dialog's size equals the engine's current
  // `max_chart_size`, nothing is rebuilt.
  if (dialog.level() == s.level && dialog.grafikgroesse() == e.max_chart_size()) return;
  s.level = dialog.level();
  s.grafikgroesse = dialog.grafikgroesse();
  recover_graphic(w);
}

}  // namespace

void add_shell_commands(TKyr5Main& w) {
  tcommand_table& t = w.commands();
  tengine& e = w.engine();
  // Enabled only while no animation runs.
  const auto idle = [&e] { return !e.flags().animationlaeuft; };

  t.add(tmenu::datei, {{"Berechung &aussetzen", "&Break Calculations"},
                       QKeySequence(Qt::Key_F2),
                       [&w, &e] {
                         e.toggle_calculation();
                         w.run_cycle();
                       },
                       [&e] { return !e.flags().animationlaeuft && e.config().kartenart != 210 &&
                                     e.config().kartenart != 211 && !e.config().echtzeit; }});
  t.add(tmenu::datei, {{"Grafikblockade beseitigen", "Restart locked Graphic"}, {}, [&w] { recover_graphic(w); },
                       idle, {}, true});
  t.add(tmenu::datei, {{"&Beenden", "&Quit"}, {}, [&w] { w.close(); }, {}, {}, true});

  // Sets the title from the engine's caption directly, so `caption_source` is not asked here.
  t.add(tmenu::config_record, {{"Datei &neu", ""}, {}, [&w, &e] {
                                 e.new_configuration();
                                 w.setWindowTitle(qtext(e.caption()));
                               }, idle});
  t.add(tmenu::config_record,
        {{"Datei &öffnen...", "O&pen File..."}, {}, [&w] { w.open_configuration(); }, idle});
  t.add(tmenu::config_record,
        {{"Datei &speichern", ""}, {}, [&w] { w.save_configuration(); }, idle});
  t.add(tmenu::config_record,
        {{"Datei speichern &unter...", ""}, {}, [&w] { w.save_configuration_as(); }, idle});
  t.add(tmenu::config_record, {{"S&peicherkonfiguration...", "&Memory..."}, QKeySequence(Qt::SHIFT | Qt::Key_F8),
                               [&w] { memory_settings(w); },
                               [&e] { return !e.flags().animationlaeuft && e.flags().berechnungein; }, {}, true});
  // The setting and the bar's visibility change together; the check mark follows the setting.
  t.add(tmenu::config_record, {{"S&tatusleiste", "S&tatus Bar"}, {},
                               [&w, &e] {
                                 e.settings().statusleiste = !e.settings().statusleiste;
                                 w.statusBar()->setVisible(e.settings().statusleiste);
                               },
                               {}, [&e] { return e.settings().statusleiste; }, true});
  t.add(tmenu::config_record, {{"S&ymbolleiste", "&Tool Bar"}, {},
                               [&w, &e] {
                                 e.settings().symbolleiste = !e.settings().symbolleiste;
                                 w.tool_bar()->setVisible(e.settings().symbolleiste);
                               },
                               {}, [&e] { return e.settings().symbolleiste; }});
  // Only flips the setting that `first_paint` reads at the next start.
  t.add(tmenu::config_record, {{"Show Tip of the DAy", "Show Tip of the Day"}, {},
                               [&e] { e.settings().showtipsatstart = !e.settings().showtipsatstart; },
                               {}, [&e] { return e.settings().showtipsatstart; }});
  // `eventFilter` in the main window reads this setting to let tool tips through or drop them.
  t.add(tmenu::config_record, {{"Schnell&hilfe anzeigen", "Show Hints"}, {},
                               [&e] { e.settings().hints = !e.settings().hints; },
                               {}, [&e] { return e.settings().hints; }});
  t.add(tmenu::config_record, {{"Fehlermeldungen anzeigen", "Show Error Messages"}, {},
                               [&e] { e.settings().show_fatal_grafic_errors = !e.settings().show_fatal_grafic_errors; },
                               {}, [&e] { return e.settings().show_fatal_grafic_errors; }});
  // Checked while English is the current language.
  t.add(tmenu::config_record, {{"Englische Version", "English Version"},
                               QKeySequence(Qt::SHIFT | Qt::Key_F1),
                               [&w] { w.toggle_language(); },
                               {}, [] { return current_language() == english; }, true});

  // The tool-bar button runs the same recovery as the file menu's entry.
  t.add_tool(w.tool_bar(), {{"Grafikblockade beseitigen", "Unlock blocked Graphic"}, {},
                            [&w] { recover_graphic(w); }, idle},
             symbol_icon("!"));

  t.add(tmenu::hilfe, {{"&Tip des Tages...", "&Tip of the Day"}, {}, [&w] { w.show_tip_of_the_day(); }});
  t.add(tmenu::hilfe, {{"Inf&o...", ""}, {}, [&w] {
                         QMessageBox::about(&w, qtext(kProgramCaption),
                                            qtext(tr("Sidaro 3.0 – Planetarium für den Schreibtisch",
                                                     "Sidaro 3.0 – a desktop planetarium")));
                       }, {}, {}, true});
}

}  // namespace sdro
