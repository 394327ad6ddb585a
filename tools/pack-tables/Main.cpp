// Enciphers one design table for the game to read. The build runs it for each file of assets/tables.

#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "engine/core/Json.h"
#include "engine/storage/FileSystem.h"
#include "foundation/storage/EncryptionUtil.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: pack-tables SETTINGS TABLE.json OUT\n");
        return EXIT_FAILURE;
    }
    const char* settingsFile = argv[1];
    const char* tableFile = argv[2];
    const char* outFile = argv[3];

    const char* culprit = settingsFile;
    try {
        Engine::FileSystem files;
        const std::string key = Engine::Json::Parse(files.Read(settingsFile)).At("table_key").AsText();

        culprit = tableFile;
        const std::string table = files.Read(tableFile);
        Engine::Json::Parse(table).AsObject();  // a slip in a table stops the build rather than the game

        culprit = outFile;
        SharedUtils::EncryptionUtil::EncryptToFile(table, outFile, key);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack-tables: {}: {}\n", culprit, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
