// Tests of a started main window: a fresh folder of the test with a data
// folder and a settings file, both named in the command line `cl`.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "testing/fresh_folder.h"
#include "testing/shipped_data.h"

namespace sdro::testing {

/// The data folder of a window test: an empty star file (the window starts
/// on its fallbacks), or copies of the shipped catalogues.
enum class twindow_data { empty_star_file, shipped_catalogues };

/// A settings file for an unattended start in a language (0 German,
/// 1 English): no first-run question, no tips; `more` follows.
inline std::string window_settings(int language, std::string_view more = {}) {
  return "[Settings]\nFirstRun=0\nLanguage=" + std::to_string(language) + "\n[Window]\nTips of the day=0\n" +
         std::string(more);
}

class WindowFiles : public ::testing::Test {
 protected:
  void prepare(twindow_data data, const std::string& settings) {
    dir = fresh_folder();
    const std::filesystem::path folder = dir / "data";
    if (data == twindow_data::shipped_catalogues) {
      copy_catalogues(folder);
      // The Earth map too (its loader runs 100 ms after the first paint) and
      // the empty label database (a missing one is created with a message).
      for (const char* f : {"Sdkg.dat", "Sdkg2.dat"}) {
        std::filesystem::create_symlink(shipped_data() / f, folder / f);
      }
      std::filesystem::copy_file(shipped_data() / "lables.sdl", folder / "lables.sdl");
    } else {
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "Sterne.dat") << "";
    }
    std::ofstream(dir / "sdro32.ini") << settings;
    cl.datadir = folder.string();
    cl.ini = (dir / "sdro32.ini").string();
  }

  std::filesystem::path dir;
  tcommand_line cl;
};

}  // namespace sdro::testing
