#include "shell/uModuleList.h"

#include "ui/uModules.h"

#define ZUNO_MODULE(name) void RegisterModule_##name(TModules&);
#include "shell/Modules.def"
#undef ZUNO_MODULE

void RegisterAllModules(TModules& modules)
{
#define ZUNO_MODULE(name) RegisterModule_##name(modules);
#include "shell/Modules.def"
#undef ZUNO_MODULE
}
