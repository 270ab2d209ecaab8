// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/animation/recent_track_files.h"

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "app/qt_text.h"

namespace sdro {
namespace {

// Keeps the recently used track files and shows them as the last items of "&Datei", rebuilt every
// time the menu opens. The list loads lazily, at most once, and only after the engine is
// initialised. add saves the list to the ini section "Files" and rebuilds the items, and each item
// calls the open callback with its stored name.
constexpr const char* kSection = "Files";

}  // namespace

trecent_track_files::trecent_track_files(TKyr5Main& window, std::function<void(const std::string&)> open)
    : QObject(&window), window_(window), open_(std::move(open)) {
  QMenu* menu = window.commands().menu(tmenu::datei);
  connect(menu, &QMenu::aboutToShow, this, [this] { rebuild(); });
}

// The list is read once the settings file is known (after the start).
void trecent_track_files::load_once() {
  // Until initialisiert is set, the call does nothing, and a later call tries again.
  if (loaded_ || !window_.engine().flags().initialisiert) return;
  loaded_ = true;
  list_.set_maximum(window_.engine().settings().n_lastfiles);
  list_.load(window_.engine().ini(), kSection);
}

const THistoryList& trecent_track_files::list() {
  load_once();
  return list_;
}

void trecent_track_files::add(const std::string& name) {
  load_once();
  list_.add(name);
  list_.save(window_.engine().ini(), kSection);  // written with the settings at the end
  rebuild();
}

void trecent_track_files::rebuild() {
  load_once();
  QMenu* menu = window_.commands().menu(tmenu::datei);
  for (QAction* a : items_) {
    menu->removeAction(a);
    // The old items are deleted later because one of them may be the action whose trigger led here
    // through open_ and add.
    a->deleteLater();
  }
  items_.clear();
  if (list_.names().empty()) return;
  items_.push_back(menu->addSeparator());
  const int kind = window_.engine().config().kartenart;
  const bool usable = kind != 210 && kind != 211;  // no track files on the satellite views
  for (std::size_t i = 0; i < list_.names().size(); ++i) {
    QAction* a = menu->addAction(qtext(list_.caption(i)));
    a->setEnabled(usable);
    // The name is copied, so the slot stays valid after the list changes.
    const std::string name = list_.names()[i];
    connect(a, &QAction::triggered, this, [this, name] { open_(name); });
    items_.push_back(a);
  }
}

}  // namespace sdro
