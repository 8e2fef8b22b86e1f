#pragma once

class TModules;

// Registers every module the program is built with (src/shell/Modules.def).
void RegisterAllModules(TModules& modules);
