// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "testing/temporary_folder.h"

namespace sdro::testing {
namespace {

// Single quotes keep a path with spaces as one shell word.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

// Builds one shell line that changes into `folder`, sets the platform for this run only, and sends
// standard output and error to files, which are read back after the program ends. `arguments` is
// pasted in unquoted.
tprogram_run run_program(const std::filesystem::path& program, const std::string& arguments,
                         const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
  const std::string command = "cd " + quoted(folder) + " && QT_QPA_PLATFORM=offscreen " + quoted(program) + " " +
                              arguments + " >" + quoted(out) + " 2>" + quoted(err);
  const int status = std::system(command.c_str());
  tprogram_run run;
  // std::system returns a wait status: a program that exits with 3 gives 3, and one ended by a
  // signal gives -1.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = file_bytes(out);
  run.err = file_bytes(err);
  return run;
}

}  // namespace sdro::testing
