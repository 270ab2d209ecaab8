// The recently used orbit-track files at the end of the menu "&Datei": the
// list (`THistoryList`) kept in the settings file, rebuilt as menu items
// whenever the menu opens; an item opens its file as a track file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "state/history_list.h"

class QAction;

namespace sdro {

class TKyr5Main;

class trecent_track_files final : public QObject {
  Q_OBJECT
 public:
  /// `open` opens a chosen name as a track file.
  trecent_track_files(TKyr5Main& window, std::function<void(const std::string&)> open);

  /// A file was opened or saved: it goes to the top of the list and of the settings file.
  void add(const std::string& name);
  const THistoryList& list();
  /// The menu items anew, after the menu's own items.
  void rebuild();
  const std::vector<QAction*>& items() const { return items_; }

 private:
  void load_once();

  TKyr5Main& window_;
  std::function<void(const std::string&)> open_;
  THistoryList list_;
  bool loaded_ = false;
  std::vector<QAction*> items_;  ///< the separator first, then one per name
};

}  // namespace sdro
