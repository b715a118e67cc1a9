/*
 * Copies the archive named by ZIBBO_ARCHIVE into read-only data as the program is assembled, and
 * hands out the bytes between its two labels.
 */
#include "assets/embedded.h"

asm(".pushsection .rodata\n"
    "zibbo_archive_begin:\n"
    ".incbin \"" ZIBBO_ARCHIVE
    "\"\n"
    "zibbo_archive_end:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const char zibbo_archive_begin[];
extern "C" [[gnu::visibility("hidden")]] const char zibbo_archive_end[];

namespace zibbo {

std::string_view embedded_archive() {
    return {zibbo_archive_begin, zibbo_archive_end};
}

}  // namespace zibbo
