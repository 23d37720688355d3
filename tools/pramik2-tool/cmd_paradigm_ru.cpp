#include "tools/pramik2-tool/LangCommands.h"

namespace pramik2::tool {

int RunParadigmRussian(const Args&, ToolIo&) { throw UsageError("Russian inflection is not built yet"); }
int RunFormRussian(const Args&, ToolIo&) { throw UsageError("Russian inflection is not built yet"); }

}  // namespace pramik2::tool
