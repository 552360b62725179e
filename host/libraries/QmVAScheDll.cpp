// Stands in for the host's scheduler, which hands out no schedule objects and so has none to release.
#include "lumora/host_libraries.h"

void LUMORA_CALL QmVASche_Release(void*, unsigned) {}
