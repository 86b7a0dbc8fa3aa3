// lapscope-pugixml-probe FILE: builds pugixml's DOM of a file and nothing else, the reference
// for the whole-process time and peak memory of `lapscope-cli info` on the same file.
#include <sys/resource.h>

#include <iostream>
#include <pugixml.hpp>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lapscope-pugixml-probe FILE\n";
    return 2;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_file(argv[1]);
  if (!result) {
    std::cerr << argv[1] << ": " << result.description() << "\n";
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "peak: " << usage.ru_maxrss / 1024.0 << " MiB\n";
  return 0;
}
