// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/qt_text.h"

namespace sdro {
namespace {

// Builds the menu bar and the chart's popup menu from tcommand records, and keeps each created
// QAction paired with its command. This lets refresh re-evaluate the enabled, checked and caption
// callbacks whenever a menu is about to show or a command is added. add, add_popup and add_tool
// each create the action in its place and then pass it to keep, which wires the run callback and
// stores the pair. retranslate rewrites every caption from the stored texts in both languages, and
// popup items are ordered by their rank in a fixed list of German captions.
constexpr tbitext kMenuCaptions[kMenuCount] = {
    {"&Datei", "&File"},           {"K&onfiguration", "&Configuration"},
    {"&Einstellungen", "&Settings"}, {"&Zeit und Ort", "&Time and Location"},
    {"O&bjekte", "&Objects"},      {"&Ansicht", "&View"},
    {"&Karte", "&Map"},            {"&Info", "&Info"},
    {"&?", "&?"},
};

/// The chart's popup menu in its order, whichever subsystem adds an item
/// first; items not named here follow at the end in the order added.
constexpr std::string_view kPopupOrder[] = {
    "Helligkeit eintragen", "&Beschriften",       "&Umgebungskarte...", "Zoomen",
    "&Telrad®-Kreise",      "&Objekt hinzufügen", "Info &Zeit und Ort", "Datum und Ort eingeben...",
};

// The index of the caption in kPopupOrder, or 8 (the list's length) when it is absent, so unknown
// items sort after all known ones; for example "Zoomen" ranks 3.
int popup_rank(std::string_view german_caption) {
  const auto* at = std::find(std::begin(kPopupOrder), std::end(kPopupOrder), german_caption);
  return static_cast<int>(at - std::begin(kPopupOrder));
}

// An empty English text always shows the German one, whatever the language; otherwise
// tbitext::text() makes the choice.
QString caption_of(const tbitext& t) { return qtext(t.en.empty() ? t.de : t.text()); }

// A caption_now callback, when set, replaces the fixed caption on every call.
QString caption_of(const tcommand& c) { return caption_of(c.caption_now ? c.caption_now() : c.caption); }

}  // namespace

tcommand_table::tcommand_table(QMenuBar* bar) {
  for (int i = 0; i < kMenuCount; ++i) {
    menus_[i] = bar->addMenu(caption_of(kMenuCaptions[i]));
    // Every top menu refreshes the whole table as it opens, so enabled and check states are
    // current when the user sees them.
    QObject::connect(menus_[i], &QMenu::aboutToShow, menus_[i], [this] { refresh(); });
  }
  popup_ = new QMenu(bar);
  QObject::connect(popup_, &QMenu::aboutToShow, popup_, [this] { refresh(); });
}

QAction* tcommand_table::add_popup(tcommand command) {
  // The rank depends on the German caption only, so switching the language never changes the
  // order.
  const int rank = popup_rank(command.caption.de);
  QAction* before = nullptr;  // the first item that belongs below the new one
  for (QAction* a : popup_->actions()) {
    // Each item carries its rank in data(), and the new item goes before the first item with a
    // higher rank, so equal ranks keep insertion order; for example, rank 3 added to items ranked
    // 1 and 4 lands before the 4.
    if (a->data().toInt() > rank) {
      before = a;
      break;
    }
  }
  // The separator takes the item's rank, so later insertions sort past it just as they would past
  // the item; no separator is put on an empty popup.
  if (command.separator_before && !popup_->actions().isEmpty()) popup_->insertSeparator(before)->setData(rank);
  auto* action = new QAction(caption_of(command), popup_);
  action->setData(rank);
  popup_->insertAction(before, action);
  return keep(action, std::move(command));
}

QMenu* tcommand_table::submenu(tmenu m, const tbitext& caption) {
  for (const tsubmenu& s : submenus_) {
    // Submenus are matched by menu and German caption, so every command naming the same submenu
    // shares one QMenu.
    if (s.menu == m && s.caption.de == caption.de) return s.qmenu;
  }
  QMenu* sub = menu(m)->addMenu(caption_of(caption));
  submenus_.push_back({m, caption, sub});
  return sub;
}

QAction* tcommand_table::add(tmenu m, tcommand command) {
  QMenu* target = command.submenu.de.empty() ? menu(m) : submenu(m, command.submenu);
  if (command.separator_before && !target->actions().isEmpty()) target->addSeparator();
  QAction* action = target->addAction(caption_of(command));
  action->setShortcut(command.key);
  return keep(action, std::move(command));
}

QAction* tcommand_table::add_tool(QToolBar* bar, tcommand command, const QIcon& icon) {
  return keep(bar->addAction(icon, caption_of(command)), std::move(command));
}

QAction* tcommand_table::keep(QAction* action, tcommand command) {
  action->setCheckable(static_cast<bool>(command.checked));
  // Only the run function is captured; an empty run leaves the action doing nothing when
  // triggered.
  QObject::connect(action, &QAction::triggered, action, [run = command.run] {
    if (run) run();
  });
  commands_.emplace_back(action, std::move(command));
  // The refresh runs at once, so the new action has its right state before any menu opens.
  refresh();
  return action;
}

void tcommand_table::set_locked(bool locked) {
  locked_ = locked;
  refresh();
}

void tcommand_table::retranslate() {
  for (int i = 0; i < kMenuCount; ++i) menus_[i]->setTitle(caption_of(kMenuCaptions[i]));
  for (auto& [action, command] : commands_) action->setText(caption_of(command));
  for (const tsubmenu& s : submenus_) s.qmenu->setTitle(caption_of(s.caption));
}

void tcommand_table::refresh() {
  for (auto& [action, command] : commands_) {
    // The lock overrides every enabled rule, and an empty enabled callback counts as enabled.
    action->setEnabled(!locked_ && (!command.enabled || command.enabled()));
    if (command.checked) action->setChecked(command.checked());
    if (command.caption_now) action->setText(caption_of(command));
  }
  for (QMenu* m : menus_) {
    // The menu-bar entries themselves follow the lock, not only the items inside them.
    m->menuAction()->setVisible(!m->actions().isEmpty());
    m->menuAction()->setEnabled(!locked_);
  }
}

QAction* tcommand_table::action(std::string_view german_caption) const {
  for (const auto& [action, command] : commands_) {
    // A linear search by German caption; the first match wins, so among duplicate captions only
    // the earliest command is found.
    if (command.caption.de == german_caption) return action;
  }
  return nullptr;
}

}  // namespace sdro
