// The kind check of the typed open dialog for element files: the formats the
// tables recognise by their content pass under any file name.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/places/kyrel_dateien.h"
#include "astro/file_io.h"
#include "elements/element_tables.h"
#include "testing/temporary_folder.h"

namespace sdro {
namespace {

std::string sample(const char* name) {
  const auto text = read_whole_file(std::string(SDRO_SOURCE_DIR) + "/elements/tests/data/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or(std::string());
}

TEST(KyrelDateien, ElementFilesPassUnderAnyNameWhenTheTableRecognisesThem) {
  testing::tfolder folder("kyrel_dateien");
  const std::string mpcorb = sample("mpcorb_sample.txt");
  const std::string comets = sample("CometEls_sample.txt");
  const auto renamed_mpcorb = folder.write("ceres_und_co", mpcorb);
  const auto mpcorb_orb = folder.write("Bahnen.orb", mpcorb);
  const auto renamed_comets = folder.write("kometen_heute.elm", comets);
  const auto foreign = folder.write("notizen.md", "# Beobachtungsnotizen\n00001 Ceres\n");
  struct tcase {
    const char* kind;
    std::filesystem::path file;
    bool passes;
  } cases[] = {
      {"planetoiden", renamed_mpcorb, true},
      {"PLANETOIDEN", mpcorb_orb, true},
      {"kometen", renamed_comets, true},
      {"kometen", renamed_mpcorb, false},     // an asteroid file is no comet file
      {"planetoiden", renamed_comets, false},
      {"orte", renamed_mpcorb, false},        // nor a location file
      {"planetoiden", foreign, false},
      {"kometen", foreign, false},
      {"planetoiden", folder.path() / "fehlt", false},
      {"planetoiden", folder.path(), false},  // a folder
  };
  for (const tcase& c : cases) {
    const tfile_kind_check check = check_chosen_file(c.kind, c.file, english);
    EXPECT_EQ(check.ok, c.passes) << c.kind << " " << c.file;
    if (!check.ok) {
      EXPECT_EQ(check.caption, "Error while opening File");
    }
  }
  // What passes is what the tables then load.
  Planetoidentabelle asteroids;
  EXPECT_TRUE(asteroids.Neuedateiladen(renamed_mpcorb, false, 0).ok);
  ASSERT_NE(asteroids.find("Ceres"), nullptr);
  Kometentabelle list;
  EXPECT_TRUE(list.Neuedateiladen(renamed_comets, false, 0).ok);
  EXPECT_NE(list.find("1P/Halley"), nullptr);
}

}  // namespace
}  // namespace sdro
