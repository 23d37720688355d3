// The subcommand table. A new subcommand adds its declaration and one row here.
#include "tools/pramik2-tool/ToolCommand.h"

namespace pramik2::tool {

int RunVersion(const Args& args, ToolIo& io);

namespace {

constexpr ToolCommand kCommands[] = {
    {"version", "print the product and version", "usage: pramik2-tool version\n"
                                                 "Prints the product name, product number and version.\n",
     RunVersion},
};

}  // namespace

std::span<const ToolCommand> AllCommands() { return kCommands; }

}  // namespace pramik2::tool
