// helpgen: compiles the help sources into help files.
//   helpgen OUT_DIR SOURCE...     each SOURCE (NAME.txt) into OUT_DIR/NAME.HLP
//   helpgen --objects NAME        lists the objects a source of help NAME may name
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/helpgen/help_source.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // The --objects form is tested before the argument-count check because it also has three
    // arguments. It prints one line per object: name, x1, y1, x2, y2.
    if (argc == 3 && std::string(argv[1]) == "--objects") {
        const std::vector<HelpObject>* objects = find_help_objects(argv[2]);
        if (objects == nullptr) {
            std::fprintf(stderr, "helpgen: no screen of help %s is known\n", argv[2]);
            return 1;
        }
        for (const HelpObject& o : *objects) std::printf("%s %d %d %d %d\n", o.name.c_str(), o.x1, o.y1, o.x2, o.y2);
        return 0;
    }
    if (argc < 3) {
        // Exit status 2 marks a usage error; 1 marks a source, read or write that failed.
        std::fprintf(stderr, "usage: helpgen OUT_DIR SOURCE... | helpgen --objects NAME\n");
        return 2;
    }
    const fs::path dir = argv[1];
    // Creates the output directory and any missing parents.
    fs::create_directories(dir);
    // Sources are compiled in order, and the run stops at the first failure; files already written
    // stay.
    for (int i = 2; i < argc; ++i) {
        const fs::path source = argv[i];
        // Read in binary, so carriage returns reach the parser, which trims them.
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "helpgen: cannot read %s\n", source.string().c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string name = source.stem().string();
        // The help name is the upper-cased stem: "bank.txt" becomes "BANK", is looked up as BANK
        // and is written as BANK.HLP.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::vector<HelpObject>* objects = find_help_objects(name);
        if (objects == nullptr) {
            std::fprintf(stderr, "helpgen: %s: no screen of help %s is known (tools/helpgen/help_objects.cpp)\n",
                         source.string().c_str(), name.c_str());
            return 1;
        }
        std::vector<HelpArea> areas;
        std::string error;
        if (!parse_help_source(text.str(), source.string(), *objects, areas, error)) {
            std::fprintf(stderr, "helpgen: %s\n", error.c_str());
            return 1;
        }
        const std::vector<HelpRecord> records = make_help_records(areas);
        const fs::path out_path = dir / (name + ".HLP");
        const fs::path tmp = dir / (name + ".HLP.tmp");
        std::ofstream out(tmp, std::ios::binary);
        // The records are written as their in-memory bytes, one after another, with no header.
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(HelpRecord)));
        out.close();
        if (!out) {
            std::fprintf(stderr, "helpgen: cannot write %s\n", out_path.string().c_str());
            return 1;
        }
        // Writing to NAME.HLP.tmp and renaming only after a checked close means this run never
        // leaves NAME.HLP half written.
        fs::rename(tmp, out_path);
    }
    return 0;
}
