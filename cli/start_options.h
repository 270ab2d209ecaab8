// From the command line to the engine: where the program, its settings file
// and its data are, and the instant, place and size the command line asks for.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "engine/engine.h"
#include "state/messages.h"

class QGuiApplication;

namespace sdro {

/// The start options of this process (call with a Q(Gui)Application running).
tstart_options start_options(const tcommand_line& cl, bool interactive);

/// The messages of a headless run whose start-up failed, and whose --config
/// file was not found (nothing was reported) or not loaded.
std::string start_up_failed();
std::string configuration_failure(const tscripted_messages& messages, const std::string& file);
/// The message of a run that needed the catalogues and could not load them.
std::string catalogues_failed();

/// The start of every headless mode: the engine starts without a window
/// (initialisieren), and, when `with_config`, the --config file is loaded.
/// A start that failed, a start configuration of the data directory that is
/// there but cannot be loaded, and a --config file that is missing or
/// rejected all end the run: the result is the message for the exit code
/// kExitFailed (empty when the engine is ready). The messages the engine
/// showed on the way have gone to standard error already.
std::string start_headless(tengine& engine, tscripted_messages& messages, const tcommand_line& cl,
                           bool with_config);

/// The engine of a headless mode that needs the settings, the data
/// directory or a component: the Qt application (offscreen) when none runs
/// yet, the scripted messages echoed to `echo`, and the engine. Members in
/// that order, so the engine (which holds Qt objects) goes first.
class theadless_engine {
 public:
  explicit theadless_engine(std::ostream* echo);
  ~theadless_engine();
  theadless_engine(const theadless_engine&) = delete;
  theadless_engine& operator=(const theadless_engine&) = delete;

  /// start_headless with the components `add_components` puts on the engine
  /// first. Empty when the engine is ready, else the message.
  std::string start(const tcommand_line& cl, bool with_config,
                    const std::function<void(tengine&)>& add_components = {});
  tengine& engine() { return *engine_; }
  const tengine& engine() const { return *engine_; }

 private:
  int argc_ = 1;
  char name_[5] = {'s', 'd', 'r', 'o', '\0'};
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
  std::unique_ptr<tscripted_messages> messages_;
  std::unique_ptr<tengine> engine_;
};

/// Applies --date, --place and --size to the engine and marks the chart for
/// recomputation.
void apply_command_values(tengine& engine, const tcommand_line& cl);

}  // namespace sdro
