// Every headless mode over a data folder with a damaged file: one exit code,
// one message naming the file, and nothing written after it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "astro/file_io.h"
#include "cli/tests/program_test.h"
#include "state/config_file.h"

namespace sdro {
namespace {

namespace fs = std::filesystem;

using testing::tprogram_run;

class StartFailure : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    data = dir / "data";
    testing::copy_catalogues(data);
  }
  /// The three modes that start the engine, over `data`.
  struct tmode_run {
    const char* name;
    std::string args;
  };
  std::vector<tmode_run> modes() const {
    return {
        {"render", "--render chart.png --size 200" + on(data)},
        {"riseset", "--riseset sun --from 2024-03-01 --to 2024-03-02 --place 51.3,9.5" + on(data)},
        {"ephemeris", "--ephemeris Sirius --from 2024-03-01 --to 2024-03-02" + on(data)},
    };
  }
  fs::path data;
};

TEST_F(StartFailure, ADamagedStartConfigurationEndsEveryModeWithExitCode1) {
  std::string damaged = config_file_bytes(encode_record(tconfig_members()));
  damaged[kHeaderSize + 5388] = 3;  // no such chart kind
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } files[] = {
      {"a field out of range", damaged, "\"kartenart\" is out of range"},
      {"truncated", damaged.substr(0, 5000), "sdro.kcf"},
      {"empty", "", "sdro.kcf"},
  };
  for (const auto& f : files) {
    ASSERT_TRUE(write_file_atomically(data / "sdro.kcf", f.bytes));
    for (const tmode_run& m : modes()) {
      const tprogram_run r = run(m.args);
      EXPECT_EQ(r.code, 1) << m.name << ", " << f.what << "\n" << r.err;
      EXPECT_EQ(r.out, "") << m.name << ", " << f.what;
      EXPECT_NE(r.err.find(f.message), std::string::npos) << m.name << ", " << f.what << "\n" << r.err;
      EXPECT_NE(r.err.find("the start configuration cannot be loaded: " + (data / "sdro.kcf").string()),
                std::string::npos)
          << m.name << "\n" << r.err;
      EXPECT_FALSE(fs::exists(dir / "chart.png")) << m.name;
    }
  }
}

TEST_F(StartFailure, ADamagedFaintPartOfTheStarFileEndsTheEphemerisWithExitCode1) {
  // The faintest record comes first and is not loaded at the default level;
  // a name the loaded part does not hold makes the whole file load.
  std::string stars = read_whole_file(data / "sterne.dat").value();
  ASSERT_GT(stars.size(), 40u);
  for (int i = 0; i < 4; ++i) stars[static_cast<std::size_t>(i)] = static_cast<char>(0xFF);  // α = NaN
  ASSERT_TRUE(write_file_atomically(data / "sterne.dat", stars));
  const tprogram_run sirius = run("--ephemeris Sirius --from 2024-03-01 --to 2024-03-01" + on(data));
  EXPECT_EQ(sirius.code, 0) << sirius.err;  // the loaded part is whole
  const tprogram_run r = run("--ephemeris 'HD 999999' --from 2024-03-01 --to 2024-03-02" + on(data));
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("sterne.dat: damaged: record 1 is out of its range"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the catalogues could not be loaded"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("unknown body"), std::string::npos) << "nothing runs after the message\n" << r.err;
}

}  // namespace
}  // namespace sdro
