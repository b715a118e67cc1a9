/*
 * Reads the command line and runs one of two commands, `archive` or `preview`. The options are
 * bound to a Job and a Preview that live in main, and parsing fills them in before either command
 * starts. Results go to standard output or to files and faults to standard error, with an exit
 * code to match.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "bake/preview.h"

namespace {

// The options write straight into `job`, so it must live until parsing is done. The app owns the
// returned command, which is kept to ask later whether it was chosen.
CLI::App* add_archive_command(CLI::App& app, bake::Job& job) {
    CLI::App* command = app.add_subcommand("archive", "Bake every source into one archive");
    command->add_option("--assets", job.assets, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--cache", job.cache, "Where to keep work for later bakes")->required();
    command->add_option("--out", job.out, "The archive to write")->required();
    return command;
}

void add_preview_command(CLI::App& app, bake::Preview& preview) {
    CLI::App* command = app.add_subcommand("preview", "Draw pictures on one labelled sheet");
    // Must come before the options are added, as they take over these settings at that moment. The
    // help then shows the values the Preview starts with.
    command->option_defaults()->always_capture_default();
    command->add_option("sources", preview.sources, "SVG files, or folders of them")
        ->required()
        ->check(CLI::ExistingPath);
    command->add_option("--out", preview.out, "The PNG to write")->required();
    command->add_option("--zoom", preview.zoom, "Pixels to the stage unit")
        ->check(CLI::PositiveNumber);
    command->add_option("--ground", preview.ground, "The colour behind the pictures");
    command->add_option("--width", preview.width, "Start a new row after this many pixels")
        ->check(CLI::PositiveNumber);
    // Zero means no limit to the code that scales the pictures, but the check refuses it here. The
    // same holds for `--frames`.
    command->add_option("--fit", preview.fit, "Shrink larger pictures to this many pixels")
        ->check(CLI::PositiveNumber);
    command->add_option("--frames", preview.frames, "Show only this many frames of each clip")
        ->check(CLI::PositiveNumber);
}

int run_preview(const bake::Preview& preview) {
    const auto faults = bake::write_preview(preview);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    // The sheet may have been written all the same, but a single fault makes the command fail.
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the text sources of the game's pictures and sounds.", "zibbo-bake");
    app.require_subcommand(1);
    bake::Job job;
    bake::Preview preview;
    const CLI::App* archive = add_archive_command(app, job);
    add_preview_command(app, preview);
    // This macro returns from main by itself after `--help` or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // One command is required, so if it is not `archive` it is `preview`.
        if (!archive->parsed()) return run_preview(preview);
        std::cout << bake::bake_archive(job);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
