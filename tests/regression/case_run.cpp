#include "regression/case_run.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "cli/cli.h"
#include "support/temp_dir.h"

namespace kambrel::regression {

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;

// Where the figures command writes; the text written for the outcome names it
// by a fixed word, so that the folder of this run never reaches the corpus.
constexpr const char* kFigureFolderWord = "<MAPA-SLIKA>";

struct Run {
  int code = -1;
  std::string out, err;
};

Run RunCli(const std::string& command, const std::vector<std::string>& caseArgs,
           const std::vector<std::string>& tail) {
  std::vector<std::string> args = {command};
  args.insert(args.end(), caseArgs.begin(), caseArgs.end());
  args.insert(args.end(), tail.begin(), tail.end());
  std::ostringstream out, err;
  Run r;
  r.code = cli::Run(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size())
    text.replace(p, from.size(), to);
  return text;
}

// "[COMMAND] exit N", then stderr as it came; a stderr without its last line
// break says so, so that the next title still starts a line.
std::string OutcomeOf(const std::string& title, const Run& r) {
  std::string s = "[" + title + "] exit " + std::to_string(r.code) + "\n" + r.err;
  if (!r.err.empty() && r.err.back() != '\n') s += "\n[no line break at the end]\n";
  return s;
}

void PutIfNotEmpty(CaseFiles& files, const std::string& name, const std::string& bytes) {
  if (!bytes.empty()) files[name] = bytes;
}

}  // namespace

CaseFiles RunCase(const RegressionCase& c) {
  CaseFiles files;
  const Run markup = RunCli("calc", c.args, {"--format", "markup"});
  const Run json = RunCli("calc", c.args, {"--format", "json"});
  // A folder of its own per case and process: ctest runs the cases side by side.
  const testing_support::TTempDir folder("kambrel-regression-" + c.name);
  const Run figures = RunCli("figures", c.args, {"-o", folder.Path().string(), "--image", "svg"});

  PutIfNotEmpty(files, "report.markup", markup.out);
  PutIfNotEmpty(files, "results.json", json.out);
  PutIfNotEmpty(files, "figures-stdout.txt", figures.out);
  // Every file written is kept, an empty one too. QSvgGenerator writes no date,
  // path or generated id, and names the fonts as the figures ask for them (not
  // as the system resolves them): the same case gives the same bytes in any
  // process, so the SVG is kept as written, nothing stripped.
  if (fs::is_directory(folder.Path())) {
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      files["figure-" + entry.path().filename().string()] = ReadBytes(entry.path());
  }
  Run figuresNamed = figures;
  figuresNamed.err = Replaced(figures.err, folder.Path().string(), kFigureFolderWord);
  files["outcome.txt"] = OutcomeOf("calc --format markup", markup) +
                         OutcomeOf("calc --format json", json) +
                         OutcomeOf("figures --image svg", figuresNamed);
  return files;
}

}  // namespace kambrel::regression
