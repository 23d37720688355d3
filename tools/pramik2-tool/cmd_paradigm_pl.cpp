#include "tools/pramik2-tool/LangCommands.h"

namespace pramik2::tool {

int RunParadigmPolish(const Args&, ToolIo&) { throw UsageError("Polish inflection is not built yet"); }
int RunFormPolish(const Args&, ToolIo&) { throw UsageError("Polish inflection is not built yet"); }

}  // namespace pramik2::tool
