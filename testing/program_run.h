// Running a program of the build as a user would, from a shell.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace sdro::testing {

/// How a run ended: the exit code (-1 when the program did not exit), and
/// what it wrote to standard output and standard error.
struct tprogram_run {
  int code = -1;
  std::string out, err;
};

/// Runs `program` with `arguments` (shell words, quoted as needed) in
/// `folder` on the offscreen platform; the output is kept in out.txt and
/// err.txt of the folder.
tprogram_run run_program(const std::filesystem::path& program, const std::string& arguments,
                         const std::filesystem::path& folder);

}  // namespace sdro::testing
