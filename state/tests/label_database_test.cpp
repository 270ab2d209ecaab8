// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/label_database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "astro/language.h"

namespace sdro {
namespace {

// A store whose open() returns a scripted result. It counts each create_empty call and remembers
// the path, and returns create_ok.
struct tfake_store : tlabel_store {
  topen result = topen::ok;
  bool create_ok = true;
  int created = 0;
  std::filesystem::path created_path;
  std::string why;
  topen open(const std::filesystem::path&) override { return result; }
  std::string problem() const override { return why; }
  bool create_empty(const std::filesystem::path& path) override {
    ++created;
    created_path = path;
    return create_ok;
  }
};

TEST(LabelDatabase, MissingIsCreatedUnreadableIsKept) {
  LanguageScope english_texts(english);
  struct tcase {
    tlabel_store::topen result;
    tlabel_context context;
    int created;
    const char* message;
  };
  // The message for a missing file differs between startup and apply only in "file" against
  // "File". An unreadable file is never created over.
  const tcase cases[] = {
      {tlabel_store::topen::ok, tlabel_context::startup, 0, nullptr},
      {tlabel_store::topen::missing, tlabel_context::startup, 1, "/d/lables.sdl not found. A new file was created."},
      {tlabel_store::topen::missing, tlabel_context::apply, 1, "/d/lables.sdl not found. A new File was created."},
      {tlabel_store::topen::unreadable, tlabel_context::apply, 0, "/d/lables.sdl cannot be read. The file is left unchanged"},
  };
  for (const auto& c : cases) {
    tfake_store store;
    store.result = c.result;
    tscripted_messages messages;
    const auto now = open_label_database(store, "/d/lables.sdl", c.context, messages);
    EXPECT_EQ(store.created, c.created);
    // open_label_database returns the path now in use. The path is empty only when the file was
    // unreadable.
    EXPECT_EQ(now.empty(), c.result == tlabel_store::topen::unreadable);
    if (c.message) {
      EXPECT_TRUE(messages.contains(c.message)) << c.message;
    } else {
      EXPECT_TRUE(messages.records().empty());
    }
  }
  // A missing file whose creation fails gives an empty path and no message at all.
  tfake_store failing;
  failing.result = tlabel_store::topen::missing;
  failing.create_ok = false;
  tscripted_messages messages;
  EXPECT_TRUE(open_label_database(failing, "/d/x.sdl", tlabel_context::startup, messages).empty());
  EXPECT_TRUE(messages.records().empty());
}

// A file that cannot be read is never written; an empty database starts
// beside it under a new name only when the user says Yes.
TEST(LabelDatabase, UnreadableFileOffersANewName) {
  LanguageScope english_texts(english);
  const auto dir = std::filesystem::temp_directory_path() / "sdro_label_database_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto user_file = dir / "lables.sdl";
  // Occupies lables.sdl and lables-1.sdl, so the next free name is lables-2.sdl. A name without an
  // extension gets "-1.sdl" appended.
  for (const auto& taken : {user_file, dir / "lables-1.sdl"}) std::ofstream(taken) << "x";
  EXPECT_EQ(fresh_label_database_name(user_file), dir / "lables-2.sdl");
  EXPECT_EQ(fresh_label_database_name(dir / "mine"), dir / "mine-1.sdl");

  for (const bool yes : {false, true}) {
    tfake_store store;
    store.result = tlabel_store::topen::unreadable;
    store.why = user_file.string() + ": This is no Sidaro 3.0 File with User defined Labels";
    tscripted_messages messages;
    // One scripted answer for the single question. It must show the store's problem text and offer
    // the new name.
    messages.script_answers({yes});
    const auto now = open_label_database(store, user_file, tlabel_context::apply, messages);
    ASSERT_EQ(messages.records().size(), 1u);
    EXPECT_TRUE(messages.records()[0].question);
    EXPECT_TRUE(messages.contains("This is no Sidaro 3.0 File with User defined Labels The file is left unchanged"));
    EXPECT_TRUE(messages.contains("Start a new, empty database: " + (dir / "lables-2.sdl").string() + "?"));
    EXPECT_EQ(store.created, yes ? 1 : 0);
    // Yes creates the database at the new name and returns that name. No creates nothing and
    // returns an empty path.
    EXPECT_EQ(now, yes ? dir / "lables-2.sdl" : std::filesystem::path{});
    if (yes) {
      EXPECT_EQ(store.created_path, dir / "lables-2.sdl");
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sdro
