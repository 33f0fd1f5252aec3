// .brz archives: the whole input is the file.
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "fuzz/opened_save_check.hpp"
#include "fuzz/sample_saves.hpp"
#include "fuzz/seed_folder.hpp"
#include "save/containers/brz_reader.hpp"
#include "save/containers/brz_writer.hpp"

namespace kovel::fuzz {

void fuzz_one(byte_view input) {
  const auto fs = parse_brz(input);
  expect_valid(fs, "parse_brz");
  if (fs) check_opened_save(*fs);
}

void write_seeds(seed_folder& seeds) {
  const brz_write_options choices[] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}};
  for (const sample_save& save : sample_saves()) {
    for (const brz_write_options& options : choices) {
      const std::string name = save.name + "_blob" + std::to_string(options.blob_level) + "_index" +
                               std::to_string(options.index_level) + ".brz";
      seeds.add(name, build_brz(save.fs, options));
    }
  }
}

}  // namespace kovel::fuzz
