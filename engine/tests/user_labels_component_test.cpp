// The user label component as the engine's label store: what start-up and a
// configuration apply do with the database file, and the labels on a chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "astro/file_io.h"
#include "astro/language.h"
#include "engine/components/user_labels_component.h"
#include "engine/tests/engine_fixture.h"

namespace sdro {
namespace {

using testing::EngineTest;

class UserLabelsStartUp : public EngineTest {
 protected:
  std::unique_ptr<tengine> start(const std::string& label_file_bytes, std::initializer_list<bool> answers = {}) {
    std::ofstream(data / "lables.sdl", std::ios::binary) << label_file_bytes;
    messages.script_answers(answers);
    auto e = make();
    add_user_labels_component(*e);
    EXPECT_TRUE(e->initialisieren(options()));
    return e;
  }
};

TEST_F(UserLabelsStartUp, ShippedDatabaseOpens) {
  const std::string bytes = std::string(kLabelFileHeader) + encode_label_file({{10.0, 20.0, "x", true, {}}}).substr(31);
  auto e = start(bytes);
  const tuser_labels_component& c = *user_labels(*e);
  EXPECT_EQ(c.list().file, data / "lables.sdl");
  ASSERT_EQ(c.list().labels.size(), 1u);
  EXPECT_TRUE(messages.records().empty());
}

// A short foreign file is neither read as empty nor overwritten, and does not
// become the list's file; an empty database starts beside it only on Yes.
TEST_F(UserLabelsStartUp, ShortForeignFileIsKept) {
  LanguageScope english_texts(english);
  const std::string foreign = "my notes, not labels\n";
  for (const bool yes : {false, true}) {
    messages.clear();
    std::filesystem::remove(data / "lables-1.sdl");
    auto e = start(foreign, {yes});
    tuser_labels_component& c = *user_labels(*e);
    EXPECT_EQ(*read_whole_file(data / "lables.sdl"), foreign);
    EXPECT_TRUE(messages.contains("This is no Sidaro 3.0 File with User defined Labels"));
    EXPECT_TRUE(c.list().labels.empty());
    if (yes) {
      EXPECT_EQ(c.list().file, data / "lables-1.sdl");
      EXPECT_EQ(e->config().labeldateiname, (data / "lables-1.sdl").string());
      EXPECT_TRUE(std::filesystem::exists(data / "lables-1.sdl"));
    } else {
      EXPECT_TRUE(c.list().file.empty());
      EXPECT_EQ(e->config().labeldateiname, (data / "lables.sdl").string());
      EXPECT_FALSE(std::filesystem::exists(data / "lables-1.sdl"));
      // Applying the same configuration again does not ask again.
      const std::size_t asked = messages.records().size();
      e->apply(e->config());
      EXPECT_EQ(messages.records().size(), asked);
      // Saving without a database writes nothing.
      c.list().labels.push_back({1.0, 2.0, "new", true, {}});
      EXPECT_FALSE(save_labels(c.list()));
      EXPECT_EQ(*read_whole_file(data / "lables.sdl"), foreign);
    }
  }
}

TEST_F(UserLabelsStartUp, ApplyOpensTheConfiguredDatabase) {
  auto e = start("");
  const std::filesystem::path other = data / "other.sdl";
  ASSERT_TRUE(write_file_atomically(other, encode_label_file({{1.0, 2.0, "a", true, {}}, {3.0, 4.0, "b", false, {}}})));
  tconfig_members k = e->config();
  k.labeldateiname = other.string();
  e->apply(k);
  const tuser_labels_component& c = *user_labels(*e);
  EXPECT_EQ(c.list().file, other);
  EXPECT_EQ(c.list().labels.size(), 2u);
}

}  // namespace
}  // namespace sdro
