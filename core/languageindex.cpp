#include "core/languageindex.h"

int languageIndex = 0;
