/*
 * Renders a score file to a wave file, and ends with 2 for wrong arguments and 1 for an error.
 */
#include <fstream>
#include <iostream>

#include "synth/Render.h"
#include "synth/Score.h"
#include "synth/Wave.h"

namespace {

void Synthesise(const std::string& scorePath, const std::string& wavePath) {
    std::ifstream source(scorePath);
    if (!source) throw std::runtime_error(scorePath + ": cannot be read");
    // Made whole before the output is opened, so a score that fails leaves an existing file
    // untouched.
    const std::string bytes = Synth::EncodeWave(Synth::Render(Synth::ParseScore(source, scorePath)));

    std::ofstream wave(wavePath, std::ios::binary);
    wave << bytes;
    // Closing writes out what is still buffered, so the check below catches that failing too.
    wave.close();
    if (!wave) throw std::runtime_error(wavePath + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth SOURCE OUT.wav\n";
        return 2;
    }
    try {
        Synthesise(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
